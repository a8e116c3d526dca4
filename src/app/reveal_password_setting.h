// The reveal command's password, the program's only setting. It is stored
// as a verifier ("sha256:SALT:DIGEST", made by the zimbral-password tool),
// never as the password itself, and the program only ever reads it.
#pragma once

#include <QSettings>

#include "game/password_verifier.h"

namespace zimbral {

// Where the setting lives: ~/.config/Zimbral/Zimbral.conf on Linux.
inline constexpr char kSettingsOrganisation[] = "Zimbral";
inline constexpr char kSettingsApplication[] = "Zimbral";
inline constexpr char kRevealPasswordKey[] = "RevealPassword";

// The verifier stored in `settings`; the default password's verifier when
// the value is missing or is not a verifier.
PasswordVerifier RevealVerifier(const QSettings& settings);

}  // namespace zimbral
