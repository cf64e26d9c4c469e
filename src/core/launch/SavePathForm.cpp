/*
 * Writes savepath in the form the installed interpreter reads. The write without a form asks for
 * the version, then either hands the value to writeOwnSetting, for major version 2 and up, or
 * passes it on with the form from defaultFormFor to the other write, which sets or deletes the
 * key.
 */
#include "launch/SavePathForm.h"

#include "formats/TIniFile.h"
#include "launch/InstalledScummVM.h"
#include "launch/RunGame.h"

namespace SavePathForm
{

namespace
{
constexpr int FirstMajorWithoutEmptyValue = 2;
}

DefaultForm defaultFormFor(const QStringList &versionNumbers)
{
    // ok stays false for an empty list or a first entry that is no number, so both give
    // EmptyValue.
    bool ok = false;
    const int major = versionNumbers.isEmpty() ? 0 : versionNumbers.first().toInt(&ok);
    return ok && major >= FirstMajorWithoutEmptyValue ? DefaultForm::NoKey : DefaultForm::EmptyValue;
}

void write(TIniFile &scummvmIni, const QByteArray &folder, DefaultForm defaultForm)
{
    if (folder.isEmpty() && defaultForm == DefaultForm::NoKey)
        scummvmIni.deleteKey("ScummVM", "savepath");
    else
        scummvmIni.writeString("ScummVM", "savepath", folder);
}

void write(TIniFile &scummvmIni, const QByteArray &folder)
{
    // Asking starts the interpreter; the answer is remembered.
    const QString program = ScummVMProgramPath();
    const QStringList version = program.isEmpty() ? QStringList() : InstalledScummVM::versionNumbers(program);
    if (ScummVMAdaptation::ownSectionInSmallLetters(version)) {
        InstalledScummVM::writeOwnSetting(
            scummvmIni, "savepath", folder, folder.isEmpty() && defaultFormFor(version) == DefaultForm::NoKey, version);
        return;
    }
    write(scummvmIni, folder, defaultFormFor(version));
}

} // namespace SavePathForm
