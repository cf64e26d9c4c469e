/*
 * Tests how DesktopEntry writes and reads values of desktop entry files. Command lines go through
 * execValue and parseExecValue, plain texts through escapeString and unescapeString. A command
 * line is escaped in two layers, first the quoting of its words and then the escapes of any string
 * in the file, and reading undoes them in reverse. What the format cannot carry, or what breaks
 * its rules, gives an empty optional and not a changed text.
 */
#include "common/TestEnvironment.h"
#include "platform/DesktopEntry.h"

#include <QTest>

using namespace DesktopEntry;

class TestDesktopEntry : public QObject
{
    Q_OBJECT

private slots:
    void execRoundTrip_data();
    void execRoundTrip();
    void parsesByTheFormatsRules_data();
    void parsesByTheFormatsRules();
    void controlCharacters();
    void blanksAtTheEnds();
};

void TestDesktopEntry::execRoundTrip_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");

    const QString program = "/opt/ravolt/scummvm";
    QTest::newRow("plain") << program << QStringList { "-p/games/sky/", "sky" };
    QTest::newRow("blanks") << "/opt/my games/scummvm" << QStringList { "-p/home/me/Monkey Island 2/", "monkey2" };
    QTest::newRow("quotes") << program << QStringList { "-p/g/\"Co\"/", "it's", "\"", "'" };
    QTest::newRow("backslashes") << program << QStringList { "\\", "\\\\", "a\\\"b", "ends\\", "\\$HOME" };
    QTest::newRow("expansions") << program << QStringList { "$HOME", "${HOME}", "`id`", "$(id)", "~", "*", "?" };
    // A % starts a field code in a command line, so each one in a word must be doubled on writing.
    QTest::newRow("percent signs") << program << QStringList { "%", "%f", "%%", "100%", "%U%u" };
    QTest::newRow("command separators") << program << QStringList { "a;b", "a&b", "a|b", "a>b", "a<b", "#c", "(x)" };
    // Written as it is, the line break in the last word would start a second Exec line in the
    // file.
    QTest::newRow("line ends and tabs") << program << QStringList { "a\nb", "\r", "a\tb", "\nExec=/bin/sh" };
    // Without quotes an empty word would vanish and blanks would be read as gaps between words.
    QTest::newRow("empty and blank words") << program << QStringList { "", " ", "  two  " };
    QTest::newRow("not ASCII") << program << QStringList { "-p/spiele/Mönkey Ìsland/", "日本語" };
    QTest::newRow("no arguments") << program << QStringList {};
}

void TestDesktopEntry::execRoundTrip()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    const std::optional<QString> value = execValue(program, arguments);
    QVERIFY(value);
    // One line in the file, whatever the words hold.
    QVERIFY(!value->contains(u'\n') && !value->contains(u'\r'));
    // The program comes back as the first word, ahead of the arguments.
    QCOMPARE(parseExecValue(*value), std::optional<QStringList>(QStringList { program } + arguments));
}

void TestDesktopEntry::parsesByTheFormatsRules_data()
{
    QTest::addColumn<QString>("value"); // as stored in the file
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<bool>("valid");

    QTest::newRow("unquoted words") << "scummvm -f sky" << QStringList { "scummvm", "-f", "sky" } << true;
    QTest::newRow("quoted word with blank") << "\"a b\" c" << QStringList { "a b", "c" } << true;
    // The file holds four backslashes between quotes: the string escapes make two of them, and the
    // quoting then makes one.
    QTest::newRow("four backslashes are one") << "\"\\\\\\\\\"" << QStringList { "\\" } << true;
    // The file holds two backslashes before the $. The first layer leaves one, which in quotes
    // makes the $ an ordinary character.
    QTest::newRow("escaped dollar") << "\"\\\\$x\"" << QStringList { "$x" } << true;
    QTest::newRow("doubled percent") << "a%%b" << QStringList { "a%b" } << true;
    QTest::newRow("several blanks") << "a   b" << QStringList { "a", "b" } << true;
    QTest::newRow("escaped newline in quotes") << "\"a\\nb\"" << QStringList { "a\nb" } << true;
    // In the rows marked invalid the word list is just a filler and is not compared.
    QTest::newRow("unquoted reserved character") << "a;b" << QStringList {} << false;
    QTest::newRow("unquoted dollar") << "$HOME" << QStringList {} << false;
    QTest::newRow("unterminated quote") << "\"abc" << QStringList {} << false;
    QTest::newRow("text after a closing quote") << "\"a\"b" << QStringList {} << false;
    // A field code stands for something put in at launch, so it has no fixed word to return.
    QTest::newRow("field code") << "scummvm %f" << QStringList {} << false;
    QTest::newRow("lone percent at the end") << "scummvm %" << QStringList {} << false;
    // The first layer turns the two backslashes into one, and the second then finds it before a q,
    // which needs no escape in quotes.
    QTest::newRow("backslash before a plain character") << "\"\\\\q\"" << QStringList {} << false;
    // This one already fails in the first layer, which knows no escape \q.
    QTest::newRow("unknown string escape") << "\\q" << QStringList {} << false;
    // An empty value is an error and not an empty list, since there is no program to run.
    QTest::newRow("nothing") << "" << QStringList {} << false;
}

void TestDesktopEntry::parsesByTheFormatsRules()
{
    QFETCH(QString, value);
    QFETCH(QStringList, words);
    QFETCH(bool, valid);
    const std::optional<QStringList> parsed = parseExecValue(value);
    QCOMPARE(parsed.has_value(), valid);
    // An invalid value leaves the optional empty, and it must not be dereferenced then.
    if (valid)
        QCOMPARE(*parsed, words);
}

void TestDesktopEntry::controlCharacters()
{
    // The format has no way to carry them, so nothing is written rather than
    // something else.
    QVERIFY(!execValue("/bin/scummvm", { QString("a") + QChar(0x1b) + "b" }));
    // The delete character is refused too, although its code lies above the printable ASCII
    // characters.
    QVERIFY(!escapeString(QString(QChar(0x7f))));
    // Tab, line break and carriage return are control characters as well, but they have escapes of
    // their own and are kept.
    QCOMPARE(escapeString("a\tb\\c\nd\re"), std::optional<QString>("a\\tb\\\\c\\nd\\re"));
}

void TestDesktopEntry::blanksAtTheEnds()
{
    // Blanks at the ends could be lost when the file is read, so they become \s, two in front and
    // one behind. The blank between the words needs no escape.
    const std::optional<QString> value = escapeString("  Monkey Island ");
    QCOMPARE(value, std::optional<QString>("\\s\\sMonkey Island\\s"));
    QCOMPARE(unescapeString(*value), std::optional<QString>("  Monkey Island "));
}

RAVOLT_TEST_GUILESS_MAIN(TestDesktopEntry)
#include "TestDesktopEntry.moc"
