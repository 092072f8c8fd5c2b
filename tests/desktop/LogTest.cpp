#include "desktop/Diagnostics.h"
#include "desktop/LogFile.h"
#include "desktop/LogText.h"
#include "support/Damage.h"

#include <QDir>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace Qt::StringLiterals;

namespace kiv::desktop {

/// What stands in the log, and how much of it.
class LogTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void redacted_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("written");
        const QString home = QDir::homePath();
        const auto row = [](const char *name, const QString &line, const QString &written) {
            QTest::newRow(name) << line << written;
        };
        row("nothing to hide", u"The font Inter cannot be loaded"_s,
            u"The font Inter cannot be loaded"_s);
        row("lines", u"one\ntwo\t three"_s, u"one two three"_s);
        row("cookie", u"Set-Cookie: kiv_session=abc; Path=/; HttpOnly"_s, u"Set-Cookie: […]"_s);
        row("cookie sent", u"cookie=kiv_session=abc; other=2"_s, u"cookie= […]"_s);
        row("authorization", u"Authorization: Basic YTpi"_s, u"Authorization: […]"_s);
        row("bearer", u"sent Bearer abc.def-1 to it"_s, u"sent bearer […] to it"_s);
        row("query", u"GET https://kiv.example/api/v2/me?token=5&q=what+now failed"_s,
            u"GET https://kiv.example/api/v2/me[…] failed"_s);
        row("fragment", u"https://kiv.example/a#access=5"_s, u"https://kiv.example/a[…]"_s);
        row("user of an address", u"http://ada:secret@kiv.example/a failed"_s,
            u"http://kiv.example/a failed"_s);
        row("a sign in a password", u"http://ada:se@cret@kiv/a failed"_s, u"http://kiv/a failed"_s);
        row("password", u"{\"password\": \"difference engine\", \"a\": 1}"_s,
            u"{\"password\": […], \"a\": 1}"_s);
        row("a quotation mark in a password", u"{\"password\":\"a\\\"b c\"}"_s,
            u"{\"password\":[…]}"_s);
        row("a text within a text", u"sent \"{\\\"token\\\":\\\"a b\\\"}\""_s,
            u"sent \"{\\\"token\\\":[…]"_s);
        row("new password", u"newPassword=difference&x=1"_s, u"newPassword=[…]&x=1"_s);
        row("session id", u"sid=42; path=/"_s, u"sid=[…]; path=/"_s);
        row("api key", u"api_key='k 1' used"_s, u"api_key=[…] used"_s);
        row("somebody", u"No account for ada.l+x@example.org."_s, u"No account for [address]."_s);
        row("somebody elsewhere", u"No account for ада@почта.рф."_s,
            u"No account for [address]."_s);
        row("long key", u"key "_s + QString(44, u'x') + u" refused"_s, u"key […] refused"_s);
        row("what was said",
            u"Cannot read \""_s + u"What did we spend in May, "_s.repeated(4) + u"\" at 3"_s,
            u"Cannot read \"[…]\" at 3"_s);
        row("home", home + u"/.config/kiv is read only"_s, u"~/.config/kiv is read only"_s);
    }
    void redacted() {
        QFETCH(QString, line);
        QTEST(LogText::redacted(line), "written");
    }

    void linesEnd() { QVERIFY(LogText::redacted(u"word "_s.repeated(100'000)).size() < 500); }

    void catchesWhatIsSaid() {
        const QTemporaryDir folder;
        const QString path = folder.filePath(u"state/kiv.log"_s);
        QVERIFY(QDir(folder.path()).mkdir(u"state"_s));
        QVERIFY(QFile(path).open(QIODevice::NewOnly | QIODevice::WriteOnly,
                                 QFile::Permissions(0x6644)));
        {
            LogFile log(path);
            log.capture();
            QTest::ignoreMessage(QtWarningMsg, "password=[…]"); // on the terminal too
            qWarning("password=x1");
            const std::unique_ptr<QThread> thread(QThread::create([] {
                const QLoggingCategory category("qt.somewhere");
                qCCritical(category, "broke");
            }));
            QTest::ignoreMessage(QtCriticalMsg, "broke");
            thread->start();
            QVERIFY(thread->wait());
        }
        QTest::ignoreMessage(QtWarningMsg, "afterwards");
        qWarning("afterwards");
        const QStringList lines = LogFile(path).lastLines(10);
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[0].endsWith(u"Z warning password=[…]"_s), qPrintable(lines[0]));
        QVERIFY2(lines[1].endsWith(u"critical qt.somewhere: broke"_s), qPrintable(lines[1]));
        constexpr auto others =
            QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
        QCOMPARE(QFile::permissions(path) & others, QFile::Permissions());
    }

    void staysSmall() {
        const QTemporaryDir folder;
        LogFile log(folder.filePath(u"kiv.log"_s), 2000);
        for (int line = 0; line < 500; ++line)
            log.write(QtInfoMsg, u"line %1"_s.arg(line));
        const QFileInfoList files = QDir(folder.path()).entryInfoList(QDir::Files);
        QCOMPARE(files.size(), 2);
        for (const QFileInfo &file : files)
            QVERIFY(file.size() <= 2000 && file.size() > 0);
        // The newest are there without a gap, also where the files meet.
        const QStringList lines = log.lastLines(50);
        QCOMPARE(lines.size(), 50);
        for (int i = 0; i < 50; ++i)
            QVERIFY2(lines[i].endsWith(u" line %1"_s.arg(450 + i)), qPrintable(lines[i]));
    }

    /// What a person sends to others holds the facts and nothing that is theirs alone.
    void diagnosticsAreRedacted() {
        const QString text = diagnostics(
            {{u"Workspace"_s, u"hosted"_s}, {u"Place"_s, QDir::homePath() + u"/.config/kiv"_s}},
            {u"one"_s, u"sent token=5 to ada@example.org"_s});
        QVERIFY(text.startsWith(u"KIV: "_s));
        for (const QString &line : {u"Workspace: hosted"_s, u"Place: ~/.config/kiv"_s, u"one"_s,
                                    u"sent token=[…] to [address]"_s})
            QVERIFY2(text.split(u'\n').contains(line), qPrintable(text));
    }

    void damaged_data() {
        QTest::addColumn<int>("damage");
        for (int i = 0; i < test::damages().size(); ++i)
            QTest::newRow(test::damages().at(i).name) << i;
    }
    /// Whatever stands there: the next line is written, and found again without reading it all.
    void damaged() {
        QFETCH(int, damage);
        const QTemporaryDir folder;
        const QString path = folder.filePath(u"kiv.log"_s);
        test::putContent(path, "2026-01-01T00:00:00.000Z info before\n");
        test::damages().at(damage).strike(path);
        LogFile log(path, 2000);
        log.write(QtInfoMsg, u"after"_s);
        const QStringList lines = log.lastLines(5);
        QVERIFY(!lines.isEmpty() && lines.last().endsWith(u"info after"_s));
        QVERIFY(lines.join(QString()).size() <= 4000);
    }

    /// What stands in the way of the older file is no reason to grow for ever.
    void staysSmallWithoutTheOlderFile() {
        const QTemporaryDir folder;
        const QString path = folder.filePath(u"kiv.log"_s);
        test::putContent(path + u".1/inside"_s, "x");
        LogFile log(path, 2000);
        for (int line = 0; line < 500; ++line)
            log.write(QtInfoMsg, u"line %1"_s.arg(line));
        QCOMPARE_LE(QFileInfo(path).size(), 2000);
        QVERIFY(log.lastLines(1).value(0).endsWith(u"line 499"_s));
    }

    void aPlaceThatCannotBeWrittenIsNoReasonToEnd() {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^The log cannot be written: ."_s));
        LogFile log(u"/proc/none/kiv.log"_s);
        log.write(QtInfoMsg, u"nowhere"_s);
        QCOMPARE(log.lastLines(5), QStringList());
    }
};

} // namespace kiv::desktop

int main(int argc, char **argv) {
    kiv::test::becomeOrdinaryUser();
    QCoreApplication application(argc, argv);
    kiv::desktop::LogTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "LogTest.moc"
