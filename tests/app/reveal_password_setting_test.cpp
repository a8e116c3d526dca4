// The reveal password is read from the settings file as the player writes it
// there, and anything but a verifier leaves the default password in force.
#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "app/reveal_password_setting.h"

namespace zimbral {
namespace {

constexpr char kDefaultPassword[] = "pequeno gafanho";

// A settings file with `content`, read as the program reads its own.
class SettingsFile {
 public:
  explicit SettingsFile(const QByteArray& content) {
    QFile file(path_);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }
  PasswordVerifier Verifier() const {
    return RevealVerifier(QSettings(path_, QSettings::IniFormat));
  }

 private:
  QTemporaryDir dir_;
  QString path_ = dir_.filePath(QStringLiteral("Zimbral.conf"));
};

TEST(RevealPasswordSetting, LivesInTheUsersZimbralConfigFile) {
  const QSettings settings(kSettingsOrganisation, kSettingsApplication);
  EXPECT_TRUE(settings.fileName().endsWith(QStringLiteral("/Zimbral/Zimbral.conf")))
      << settings.fileName().toStdString();
}

TEST(RevealPasswordSetting, AStoredVerifierReplacesTheDefaultPassword) {
  const std::string line = PasswordVerifier::Make("\x10\x20sal", "abre-te sésamo").Text();
  const SettingsFile file("[General]\nRevealPassword=" + QByteArray::fromStdString(line) + "\n");
  EXPECT_TRUE(file.Verifier().Accepts("abre-te sésamo"));
  EXPECT_FALSE(file.Verifier().Accepts(kDefaultPassword));
}

TEST(RevealPasswordSetting, MissingOrGarbledValuesLeaveTheDefaultPassword) {
  for (const char* content : {
           "",
           "[General]\nOther=1\n",
           "[General]\nRevealPassword=\n",
           "[General]\nRevealPassword=pequeno gafanho\n",
           "[General]\nRevealPassword=outra senha\n",
           "[General]\nRevealPassword=sha256:zz:e3b0c44298fc1c149afbf4c8996fb924\n",
           "[General]\nRevealPassword=sha256:00, sha256:01\n",
           "[Outro]\nRevealPassword=sha256:00:e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca4959"
           "91b7852b855\n",
       }) {
    const PasswordVerifier verifier = SettingsFile(content).Verifier();
    EXPECT_TRUE(verifier.Accepts(kDefaultPassword)) << content;
    EXPECT_FALSE(verifier.Accepts("outra senha")) << content;
  }
}

}  // namespace
}  // namespace zimbral
