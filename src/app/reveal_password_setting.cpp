#include "app/reveal_password_setting.h"

namespace zimbral {

PasswordVerifier RevealVerifier(const QSettings& settings) {
  const QString stored = settings.value(kRevealPasswordKey).toString().trimmed();
  if (auto verifier = PasswordVerifier::Parse(stored.toStdString())) return *verifier;
  return *PasswordVerifier::Parse(kDefaultRevealVerifier);
}

}  // namespace zimbral
