/*
 * Checks how stored preferences turn into the states and values the program uses, and how the
 * registry keys behind them are set up. Each test works on a fresh PreferencesFixture, made in
 * init() and dropped in cleanup(), so nothing stored by one table row reaches the next. The
 * Preferences functions work on the store registered with RegistryStore::setInstance(). One test
 * puts a counting store in that place to see which key defaults are written, while it reads and
 * changes values directly through the fixture's store.
 */
#include "common/PreferencesFixture.h"
#include "common/TestEnvironment.h"
#include "platform/Paths.h"
#include "platform/RegistryStore.h"
#include "settings/Preferences.h"

#include <QTest>

#include <memory>

using Preferences::IntValue;

namespace
{
// Passes everything to a real store and counts the writes of key defaults.
class CountingStore : public RegistryStore
{
public:
    // Keeps only a reference, so the real store has to outlive this one.
    explicit CountingStore(RegistryStore &real)
        : m_real(real)
    {
    }
    int readInteger(RegistryRoot r, const QString &k, const QString &n) override { return m_real.readInteger(r, k, n); }
    QString readString(RegistryRoot r, const QString &k, const QString &n) override
    {
        return m_real.readString(r, k, n);
    }
    void writeInteger(RegistryRoot r, const QString &k, const QString &n, int v) override
    {
        m_real.writeInteger(r, k, n, v);
    }
    void writeString(RegistryRoot r, const QString &k, const QString &n, const QString &v) override
    {
        m_real.writeString(r, k, n, v);
    }
    void writeKeyDefault(RegistryRoot r, const QString &k, const QString &v) override
    {
        written.append(k);
        m_real.writeKeyDefault(r, k, v);
    }
    // Adds one to batches however many keys come in, and lists each key in written. Two keys in
    // one call therefore give two entries but one batch, which is how the test tells a joint write
    // from two single ones.
    void writeKeyDefaults(RegistryRoot r, const QList<std::pair<QString, QString>> &values) override
    {
        ++batches;
        for (const auto &value : values)
            written.append(value.first);
        m_real.writeKeyDefaults(r, values);
    }

    // Keys whose default was written, in order, from the single and the joint calls alike.
    QStringList written;
    int batches = 0;

private:
    RegistryStore &m_real;
};
} // namespace

// QTest keeps table cells by their meta type, so the pointer type has to be declared before it can
// be a column.
Q_DECLARE_METATYPE(const IntValue *)

class TestPreferences : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void defaultsOnAFreshMachine();
    void controlState_data();
    void controlState();
    void readersWithoutControl_data();
    void readersWithoutControl();
    void ensureKeys();
    void ensureKeysWritesOnlyWhatIsMissing();

private:
    std::unique_ptr<PreferencesFixture> m_preferences;
};

// QTest calls this before each test function and again for each row of a table.
void TestPreferences::init()
{
    m_preferences = std::make_unique<PreferencesFixture>();
}

void TestPreferences::cleanup()
{
    m_preferences.reset();
}

void TestPreferences::defaultsOnAFreshMachine()
{
    using namespace Preferences;
    QVERIFY(!isOne(splashscreen)); // splash shown
    // The second argument is the state the control was designed with. It is false here and the
    // result still true, so a value that is not stored takes the preference's own default and not
    // the design.
    QVERIFY(Preferences::controlState(alwayswriteini, false));
    QVERIFY(Preferences::controlState(closeonrun, false));
    QVERIFY(Preferences::controlState(systemtray, false));
    QVERIFY(!Preferences::controlState(balloonhint, false));
    QCOMPARE(text(font), QStringLiteral("Tahoma"));
    QVERIFY(!isOne(defaultfullscreen));
    QVERIFY(isNotZero(defaultaspectratio));
    QVERIFY(isNotZero(defaultsubtitles));
    QCOMPARE(number(defaultgraphicsfilter), 6);
    QCOMPARE(text(inipath), Paths::systemConfigFolder());
    // This one has no default to fall back on: unstored, it reads as an empty optional.
    QVERIFY(!read(glyphversion).has_value());
}

// The rows spell out the rule: 0 is off, 1 is on, an unstored value takes the preference's
// default, and any other number leaves the control as designed. So 5 gives false for closeonrun,
// designed off, and true for systemtray, designed on.
void TestPreferences::controlState_data()
{
    QTest::addColumn<const IntValue *>("value");
    QTest::addColumn<int>("stored"); // -1000: not stored
    QTest::addColumn<bool>("asDesigned");
    QTest::addColumn<bool>("expected");
    using namespace Preferences;
    QTest::newRow("closeonrun missing") << &closeonrun << -1000 << false << true;
    QTest::newRow("closeonrun 1") << &closeonrun << 1 << false << true;
    QTest::newRow("closeonrun 0") << &closeonrun << 0 << false << false;
    QTest::newRow("closeonrun 5 stays as designed") << &closeonrun << 5 << false << false;
    QTest::newRow("alwayswriteini missing") << &alwayswriteini << -1000 << false << true;
    QTest::newRow("systemtray 0") << &systemtray << 0 << true << false;
    QTest::newRow("systemtray 5 keeps it on") << &systemtray << 5 << true << true;
    QTest::newRow("balloonhint 5 keeps standard hints") << &balloonhint << 5 << false << false;
    QTest::newRow("balloonhint 1") << &balloonhint << 1 << false << true;
    QTest::newRow("defaultaspectratio 0") << &defaultaspectratio << 0 << true << false;
}

void TestPreferences::controlState()
{
    QFETCH(const IntValue *, value);
    QFETCH(int, stored);
    QFETCH(bool, asDesigned);
    QFETCH(bool, expected);
    // The marker itself is not written, so the preference stays unstored for this row.
    if (stored != -1000)
        Preferences::write(*value, stored);
    QCOMPARE(Preferences::controlState(*value, asDesigned), expected);
}

void TestPreferences::readersWithoutControl_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("one");
    QTest::newRow("missing") << -1000 << false;
    QTest::newRow("1") << 1 << true;
    // Only exactly 1 counts here; 2 is not taken as on merely because it is not zero.
    QTest::newRow("2") << 2 << false;
    QTest::newRow("0") << 0 << false;
}

void TestPreferences::readersWithoutControl()
{
    QFETCH(int, stored);
    QFETCH(bool, one);
    if (stored != -1000)
        Preferences::write(Preferences::hideconsolewindow, stored);
    QCOMPARE(Preferences::isOne(Preferences::hideconsolewindow), one);
}

void TestPreferences::ensureKeysWritesOnlyWhatIsMissing()
{
    // Wraps the fixture's store, so what ensureKeys() writes still lands there and can be read
    // back.
    CountingStore counting(m_preferences->store());
    RegistryStore::setInstance(&counting);

    // A fresh machine: both keys, in one write of the settings.
    Preferences::ensureKeys();
    QCOMPARE(counting.written, QStringList({ Preferences::KeyPath, Preferences::FiltersKeyPath }));
    // Two keys are listed but one batch is counted, so both went out in a single call.
    QCOMPARE(counting.batches, 1);
    QCOMPARE(m_preferences->store().readString(RegistryRoot::CurrentUser, Preferences::FiltersKeyPath, QString()), "0");

    // Every later start finds them and writes nothing.
    counting.written.clear();
    Preferences::ensureKeys();
    QCOMPARE(counting.written, QStringList());

    // A key's default that reads otherwise is put back, and only that one.
    m_preferences->store().writeKeyDefault(RegistryRoot::CurrentUser, Preferences::FiltersKeyPath, "1");
    // The changed default went straight to the fixture's store and so was not counted. What is
    // listed now comes from this call alone.
    Preferences::ensureKeys();
    QCOMPARE(counting.written, QStringList({ Preferences::FiltersKeyPath }));
    QCOMPARE(m_preferences->store().readString(RegistryRoot::CurrentUser, Preferences::FiltersKeyPath, QString()), "0");
    QCOMPARE(m_preferences->store().readString(RegistryRoot::CurrentUser, Preferences::KeyPath, QString()), "0");
    // The counting store ends with this function, so the fixture's store is registered again
    // before that.
    RegistryStore::setInstance(&m_preferences->store());
}

void TestPreferences::ensureKeys()
{
    Preferences::ensureKeys();
    QCOMPARE(m_preferences->store().readString(RegistryRoot::CurrentUser, Preferences::KeyPath, QString()),
        QStringLiteral("0"));
    QCOMPARE(m_preferences->store().readString(RegistryRoot::CurrentUser, Preferences::FiltersKeyPath, QString()),
        QStringLiteral("0"));
    // A value of the wrong kind counts as missing.
    Preferences::write(Preferences::font, QStringLiteral("Tahoma"));
    // "yes" cannot be read as an integer. closeonrun then falls back to its default, which is on,
    // although the control is passed as designed off.
    m_preferences->store().writeString(RegistryRoot::CurrentUser, Preferences::KeyPath, "closeonrun", "yes");
    QVERIFY(Preferences::controlState(Preferences::closeonrun, false));
}

RAVOLT_TEST_GUILESS_MAIN(TestPreferences)
#include "TestPreferences.moc"
