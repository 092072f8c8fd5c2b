// The program as a process: what it refuses, and what it leaves behind.

#include "support/Damage.h"
#include "support/PrivateBus.h"
#include "support/Processes.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using kiv::test::contentOf;

class ProcessTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void refusedAddress_data() {
        QTest::addColumn<QString>("address");
        QTest::newRow("plain http elsewhere") << u"http://kiv.example"_s;
        QTest::newRow("other scheme") << u"ftp://kiv.example"_s;
        QTest::newRow("no address") << u"kiv"_s;
        QTest::newRow("with a password") << u"https://ada:lantern@kiv.example"_s;
    }
    void refusedAddress() {
        QFETCH(QString, address);
        const QTemporaryDir runtime;
        for (const bool fromEnvironment : {false, true}) {
            QProcess program;
            program.setProgram(QStringLiteral(KIV_PROGRAM));
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(u"XDG_RUNTIME_DIR"_s, runtime.path());
            if (fromEnvironment)
                environment.insert(u"KIV_BASE_URL"_s, address);
            else
                program.setArguments({u"--base-url"_s, address});
            program.setProcessEnvironment(environment);
            program.start();
            QVERIFY(program.waitForFinished());
            QCOMPARE(program.exitCode(), 2);
            const QByteArray said = program.readAllStandardError();
            QVERIFY2(said.contains(address.section(u'@', -1).toUtf8()), said);
            QVERIFY2(!said.contains("lantern"), said);
            QCOMPARE(said.count('\n'), 1);
        }
    }

    void serverGoesWithTheClient_data() {
        QTest::addColumn<bool>("killed");
        QTest::newRow("asked to end") << false;
        QTest::newRow("killed") << true;
    }
    void serverGoesWithTheClient() {
        QFETCH(bool, killed);
        QTemporaryDir profile;
        QProcess program;
        program.setProgram(QStringLiteral(KIV_PROGRAM));
        program.setArguments({u"--profile"_s, profile.path()});
        program.start();
        QVERIFY(program.waitForStarted());
        QList<qint64> started;
        QTRY_VERIFY_WITH_TIMEOUT(!(started = kiv::test::children(program.processId())).isEmpty(),
                                 15000);
        const qint64 server = started.first();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(profile.filePath(u"data/workspace"_s)), 15000);
        if (killed)
            program.kill();
        else
            program.terminate();
        QVERIFY(program.waitForFinished());
        QCOMPARE(program.exitStatus(), killed ? QProcess::CrashExit : QProcess::NormalExit);
        QTRY_VERIFY_WITH_TIMEOUT(!kiv::test::isRunning(server), 10000);
    }

    /// Neither the session nor the sample's password is where other users can read it: not in what
    /// processes were started with, not in the log, and no folder is open to them, even where it
    /// was.
    void whatIsSecretStaysSo() {
        const QTemporaryDir profile;
        const QDir folder(profile.path());
        QVERIFY(folder.mkpath(u"data"_s) && folder.mkpath(u"config"_s));
        QVERIFY(QFile::setPermissions(folder.filePath(u"data"_s), QFile::Permissions(0x7755)));
        QFile cookies(folder.filePath(u"data/cookies"_s));
        QVERIFY(cookies.open(QIODevice::WriteOnly));
        cookies.write(R"([{"host":"127.0.0.1","cookie":"kiv_session=planted; path=/"})");
        cookies.close();
        QProcess program;
        program.setProgram(QStringLiteral(KIV_PROGRAM));
        program.setArguments({u"--profile"_s, profile.path()});
        program.start();
        const QString passwordFile = folder.filePath(u"data/workspace/sample-password"_s);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(passwordFile).size() > 20, 15000);
        // It is damaged, which is complained of.
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(cookies.fileName()), 15000);
        const QByteArray password = contentOf(passwordFile).trimmed();

        QByteArray seen = contentOf(folder.filePath(u"state/kiv.log"_s));
        QVERIFY(!seen.isEmpty());
        for (const qint64 process :
             QList<qint64>{program.processId()} + kiv::test::children(program.processId())) {
            for (const QString &file : {u"cmdline"_s, u"environ"_s})
                seen += contentOf(u"/proc/%1/%2"_s.arg(process).arg(file));
        }
        QVERIFY(seen.contains("kiv-sandbox"));
        QVERIFY(!seen.contains(password) && !seen.contains("planted"));
        for (const QString &name : {u"config"_s, u"data"_s, u"data/workspace"_s, u"state"_s})
            QCOMPARE(QFile::permissions(folder.filePath(name)) & QFile::Permissions(0x0077),
                     QFile::Permissions());
        program.terminate();
        QVERIFY(program.waitForFinished());
        const QByteArray said = program.readAllStandardError() + program.readAllStandardOutput();
        QVERIFY(!said.contains(password) && !said.contains("planted"));
    }

    void aSecondStartHandsItsLinkOver() {
        const kiv::test::PrivateBus bus;
        if (!bus.isThere())
            QSKIP("There is no dbus-daemon");
        const QTemporaryDir profile;
        const QTemporaryDir other;
        QProcess first;
        start(first, bus, {u"--profile"_s, profile.path()});
        const QString log = profile.filePath(u"state/kiv.log"_s);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(log), 15000);

        QProcess second;
        start(second, bus, {u"--profile"_s, profile.path(), u"kiv://chat/nowhere/at/all"_s});
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitCode(), 0);
        // The first one has got it, and says that it is no link to a chat.
        const auto logged = [&] { return contentOf(log); };
        QTRY_VERIFY_WITH_TIMEOUT(logged().contains("not followed"), 15000);
        QVERIFY(!logged().contains("nowhere"));

        QProcess elsewhere;
        start(elsewhere, bus, {u"--profile"_s, other.path()});
        QTRY_VERIFY_WITH_TIMEOUT(!kiv::test::children(elsewhere.processId()).isEmpty(), 15000);
        QCOMPARE(first.state(), QProcess::Running);
        for (QProcess *program : {&first, &elsewhere}) {
            program->terminate();
            QVERIFY(program->waitForFinished());
        }
    }

private:
    static void start(QProcess &program, const kiv::test::PrivateBus &bus,
                      const QStringList &arguments) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, bus.address());
        program.setProcessEnvironment(environment);
        program.setProgram(QStringLiteral(KIV_PROGRAM));
        program.setArguments(arguments);
        program.start();
        QVERIFY(program.waitForStarted());
    }
};

QTEST_GUILESS_MAIN(ProcessTest)
#include "ProcessTest.moc"
