#include "launch/SavePathForm.h"

#include "formats/TIniFile.h"
#include "launch/RunGame.h"
#include "platform/ProgramVersion.h"

namespace SavePathForm
{

namespace
{
constexpr int FirstMajorWithoutEmptyValue = 2;
}

DefaultForm defaultFormFor(const QStringList &versionNumbers)
{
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
    DefaultForm form = DefaultForm::EmptyValue;
    if (folder.isEmpty()) {
        // Asked only when it matters: it starts the interpreter.
        const QString program = ScummVMProgramPath();
        if (!program.isEmpty())
            form = defaultFormFor(ProgramVersion::versionNumbers(program));
    }
    write(scummvmIni, folder, form);
}

} // namespace SavePathForm
