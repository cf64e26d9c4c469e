/*
 * Checks the functions of Minisign that parse keys and signatures, verify data and pick fields
 * from a trusted comment. initTestCase must run first: it makes two key pairs, signs a small file
 * with key a and keeps the resulting texts, from which the data functions cut their damaged
 * variants. Key b serves as the valid key that did not sign. One test also sends data through a
 * HashingPipe and verifies the digest that comes out.
 */
#include "common/Minisigner.h"
#include "common/TestEnvironment.h"
#include "common/TestSupport.h"
#include "update/HashingPipe.h"
#include "update/Minisign.h"

#include <QTemporaryDir>
#include <QTest>

// The readers of minisign's key and signature files, on files the real
// program wrote and on damaged copies of them.
class TestMinisign : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keyFiles_data();
    void keyFiles();
    void signatureFiles_data();
    void signatureFiles();
    void hashedBesideTheTransfer_data();
    void hashedBesideTheTransfer();
    void trustedCommentFields_data();
    void trustedCommentFields();

private:
    QTemporaryDir m_dir;
    // The texts of a.pub and data.minisig, set once in initTestCase. Tests change copies of them.
    QByteArray m_pub;
    QByteArray m_sig;
};

void TestMinisign::initTestCase()
{
    QVERIFY(Minisigner::makeKeys(m_dir.path(), "a"));
    QVERIFY(Minisigner::makeKeys(m_dir.path(), "b"));
    // signatureFiles passes the same bytes as a literal, so the two texts must stay equal.
    TestSupport::writeFile(m_dir.filePath("data"), "signed data\n");
    QVERIFY(Minisigner::sign(m_dir.filePath("a.key"), m_dir.filePath("data")));
    m_pub = TestSupport::readFile(m_dir.filePath("a.pub"));
    m_sig = TestSupport::readFile(m_dir.filePath("data.minisig"));
}

void TestMinisign::keyFiles_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("keys");
    // The key is on the second line, below the comment.
    const QByteArray a = m_pub.split('\n')[1];
    const QByteArray b = TestSupport::readFile(m_dir.filePath("b.pub")).split('\n')[1];
    QTest::newRow("as minisign writes it") << m_pub << 1;
    QTest::newRow("two keys, CR LF, blank lines") << "untrusted comment: a\r\n" + a + "\r\n\r\n" + b + "\r\n" << 2;
    QTest::newRow("key line alone") << a << 1;
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("comment only") << QByteArray("untrusted comment: nothing\n") << 0;
    // Four base64 characters are three bytes, so the decoded key is too short.
    QTest::newRow("truncated key") << a.left(a.size() - 4) << 0;
    QTest::newRow("not base64") << QByteArray("RWQ!!!!notbase64") << 0;
    // Only the second byte of the algorithm mark changes. The length stays right, so the line can
    // be refused for nothing but the algorithm.
    QByteArray other = QByteArray::fromBase64(a);
    other[1] = 'x';
    QTest::newRow("other algorithm") << other.toBase64() << 0;
    // A line that is no key is skipped and does not spoil the keys around it.
    QTest::newRow("a bad line among good ones") << a + "\ngarbage\n" + b << 2;
}

void TestMinisign::keyFiles()
{
    QFETCH(QByteArray, text);
    QFETCH(int, keys);
    QCOMPARE(Minisign::parseKeyFile(text).size(), keys);
}

void TestMinisign::signatureFiles_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("parses");
    // Rows that do not parse carry 0 here, which is not looked at because the test returns before
    // it verifies.
    QTest::addColumn<int>("check"); // Minisign::Check for "signed data\n" with key a
    // The text ends in a line end, so splitting gives a fifth, empty item. mid(0, 4) below leaves
    // it out.
    const QByteArrayList lines = m_sig.split('\n');
    QTest::newRow("as minisign writes it") << m_sig << true << int(Minisign::Check::Good);
    QTest::newRow("CR LF line ends") << lines.mid(0, 4).join("\r\n") + "\r\n" << true << int(Minisign::Check::Good);
    QTest::newRow("no final line end") << lines.mid(0, 4).join("\n") << true << int(Minisign::Check::Good);
    QTest::newRow("three lines") << lines.mid(0, 3).join("\n") << false << 0;
    QTest::newRow("five lines") << lines.mid(0, 4).join("\n") + "\nextra\n" << false << 0;
    QByteArray noUntrusted = m_sig;
    noUntrusted.replace("untrusted comment: ", "comment: ");
    QTest::newRow("first line no comment") << noUntrusted << false << 0;
    // Edited by line, because a replacement over the whole text would also hit "untrusted comment:
    // " in the first line.
    QByteArrayList noTrustedLines = lines;
    noTrustedLines[2].replace("trusted comment: ", "trusted: ");
    const QByteArray noTrusted = noTrustedLines.join('\n');
    QTest::newRow("third line no trusted comment") << noTrusted << false << 0;
    QByteArray shortSig = m_sig;
    // 40 base64 characters decode to 30 bytes, too few for a signature.
    shortSig.replace(lines[1], lines[1].left(40));
    QTest::newRow("short signature") << shortSig << false << 0;
    QByteArrayList otherLines = lines;
    // The added x leaves the format intact, so the text parses and the change shows only when the
    // comment's own signature is checked.
    otherLines[2].replace("trusted comment: ", "trusted comment: x");
    const QByteArray otherComment = otherLines.join('\n');
    QTest::newRow("trusted comment changed") << otherComment << true << int(Minisign::Check::BadTrustedComment);
    QTest::newRow("empty") << QByteArray() << false << 0;
}

void TestMinisign::signatureFiles()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, parses);
    QFETCH(int, check);
    const std::optional<Minisign::Signature> signature = Minisign::parseSignature(text);
    QCOMPARE(bool(signature), parses);
    if (!signature)
        return;
    const QList<Minisign::PublicKey> a = Minisign::parseKeyFile(m_pub);
    const QList<Minisign::PublicKey> b = Minisign::parseKeyFile(TestSupport::readFile(m_dir.filePath("b.pub")));
    QCOMPARE(int(Minisign::verifyData("signed data\n", *signature, a)), check);
    // Checking the file must give the same answer as checking the same bytes in memory.
    QCOMPARE(int(Minisign::verifyFile(m_dir.filePath("data"), *signature, a)), check);
    // Holds for the row with the changed comment too: an unknown key is reported ahead of a bad
    // comment.
    QCOMPARE(Minisign::verifyData("signed data\n", *signature, b), Minisign::Check::UnknownKey);
    // One changed letter must be noticed. This is asked only where the signature is otherwise
    // good, so that no other fault can decide the answer.
    if (check == int(Minisign::Check::Good))
        QCOMPARE(Minisign::verifyData("signed datA\n", *signature, a), Minisign::Check::BadSignature);
}

void TestMinisign::hashedBesideTheTransfer_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("piece"); // bytes handed over at a time
    QTest::newRow("nothing") << 0 << 1;
    QTest::newRow("one piece") << 1000 << 4096;
    // 100000 bytes make 14286 pieces, the last one of 5 bytes, so the pipe's buffers are used
    // again many times.
    QTest::newRow("many more pieces than buffers") << 100000 << 7;
    // Exactly four full buffers, with no short piece at the end.
    QTest::newRow("whole buffers") << 4 * 4096 << 4096;
}

// A file signed by minisign passes when its digest is taken in pieces on
// the pipe's thread, as a download takes it.
void TestMinisign::hashedBesideTheTransfer()
{
    QFETCH(int, size);
    QFETCH(int, piece);
    QByteArray data(size, Qt::Uninitialized);
    // The values run 7, 38, 69 and so on, repeating after 256 bytes, so neighbouring pieces of 7
    // differ and a mix-up would change the digest.
    for (int i = 0; i < size; ++i)
        data[i] = char(i * 31 + 7);
    const QString file = m_dir.filePath("piecewise");
    TestSupport::writeFile(file, data);
    QVERIFY(Minisigner::sign(m_dir.filePath("a.key"), file));
    const std::optional<Minisign::Signature> signature
        = Minisign::parseSignature(TestSupport::readFile(file + ".minisig"));
    QVERIFY(signature);
    Minisign::Prehash hash;
    {
        // The block ends the pipe before hash.final() is called, because the pipe's thread works
        // on hash until then. hash is declared outside so that it outlives the pipe.
        HashingPipe pipe(hash, 4096);
        for (int at = 0; at < size; at += piece) {
            const int n = qMin(piece, size - at);
            // buffer() is asked for again for each piece, since filled() hands the current one
            // over. A piece must not exceed the 4096 given to the pipe.
            memcpy(pipe.buffer(), data.constData() + at, size_t(n));
            pipe.filled(n);
        }
    }
    const QList<Minisign::PublicKey> keys = Minisign::parseKeyFile(m_pub);
    QCOMPARE(Minisign::verifyDigest(hash.final(), *signature, keys), Minisign::Check::Good);
}

void TestMinisign::trustedCommentFields_data()
{
    QTest::addColumn<QByteArray>("comment");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("value"); // "-" for none
    QTest::newRow("minisign's own") << QByteArray("timestamp:1700000000\tfile:a.exe\thashed") << QByteArray("file")
                                    << QByteArray("a.exe");
    QTest::newRow("time") << QByteArray("timestamp:1700000000\tfile:a.exe") << QByteArray("timestamp")
                          << QByteArray("1700000000");
    QTest::newRow("blanks belong to the value")
        << QByteArray("file:my build.exe") << QByteArray("file") << QByteArray("my build.exe");
    // The key must be followed directly by its colon, so "file" does not match "filename:".
    QTest::newRow("a prefix is no key") << QByteArray("filename:a.exe") << QByteArray("file") << QByteArray("-");
    // Fields are separated by tabs, not blanks, so this is a single field that starts with x.
    QTest::newRow("not at a field's start") << QByteArray("x file:a.exe") << QByteArray("file") << QByteArray("-");
    // An empty value counts as no field at all.
    QTest::newRow("empty value") << QByteArray("file:") << QByteArray("file") << QByteArray("-");
}

void TestMinisign::trustedCommentFields()
{
    QFETCH(QByteArray, comment);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, value);
    const std::optional<QByteArray> field = Minisign::trustedField(comment, key);
    QCOMPARE(field.value_or("-"), value);
}

RAVOLT_TEST_GUILESS_MAIN(TestMinisign)
#include "TestMinisign.moc"
