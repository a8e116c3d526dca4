// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/speech_detail_setting.h"

#include "app/settings_file.h"
#include "app/shell_warning.h"

namespace zimbral {

SpeechDetail StoredSpeechDetail(const QString& path) {
  const std::optional<QString> stored = StoredSetting(path, kSpeechDetailKey);
  if (!stored) return SpeechDetail::Full;
  if (const std::optional<SpeechDetail> detail = SpeechDetailStoredAs(stored->toStdString()))
    return *detail;
  WarnOnErrorOutput(QStringLiteral("%1: %2=%3 is no detail of the speech; it says \"completo\"")
                        .arg(path, QLatin1String(kSpeechDetailKey), *stored));
  return SpeechDetail::Full;
}

bool StoreSpeechDetail(const QString& path, SpeechDetail detail) {
  return StoreSetting(path, kSpeechDetailKey, QLatin1String(StoredWordOf(detail)));
}

}  // namespace zimbral
