// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/speech_detail_menu.h"

#include "ui/table_menu.h"

namespace zimbral {

// Offers the speech details as one submenu in the order of kSpeechDetails, so the index picked
// leads straight back to its detail.
void AddSpeechDetailChoices(TableMenu& menu, SpeechDetail current,
                            std::function<void(SpeechDetail)> chosen) {
  QStringList captions;
  int checked = 0;
  for (const SpeechDetailChoice& choice : kSpeechDetails) {
    // Read before the caption is added, the count is this entry's own index; with no match the
    // first stays checked.
    if (choice.detail == current) checked = int(captions.size());
    captions << QString::fromUtf8(choice.caption);
  }
  menu.AddChoices(QString::fromUtf8(kSpeechDetailsCaption), captions, checked,
                  [chosen = std::move(chosen)](int index) {
                    chosen(kSpeechDetails[std::size_t(index)].detail);
                  });
}

}  // namespace zimbral
