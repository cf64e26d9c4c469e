#pragma once

#include <QString>
#include <QTest>

// The interpreter and free game from Debian's packages that the
// integration tests drive.
namespace RealScummVM
{

// The installed scummvm, found the way the launcher finds it; empty if none.
QString program();
// The data folder of Beneath a Steel Sky.
QString skyData();

} // namespace RealScummVM

// The test command installs what the integration tests need, so in CI a
// missing piece is a failure; elsewhere the test is skipped.
#define RAVOLT_REQUIRE_INSTALLED(condition, what)                                                                      \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            if (qEnvironmentVariableIsSet("CI"))                                                                       \
                QFAIL(what " is not installed");                                                                       \
            QSKIP(what " is not installed");                                                                           \
        }                                                                                                              \
    } while (false)
