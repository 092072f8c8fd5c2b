// Where the links of messages may lead, and what the person sees of it.

#include "text/BlockLinks.h"
#include "text/MDParser.h"
#include "text/WebLink.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace kiv::text;

class LinksTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void schemes_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("followed"); // as it is; otherwise it is no link
        for (const QString &good :
             {u"https://a.example/b?c=d&e=%20#f"_s, u"HTTP://a.example"_s, u"mailto:a@b.example"_s,
              u"/project/b?tab=tasks"_s, u"https://a.example:8443/%E2%80%AE"_s})
            QTest::newRow(qPrintable(good)) << good << true;
        for (const QString &bad : {u"javascript:alert(1)"_s,
                                   u"JaVaScRiPt:alert(1)"_s,
                                   u"data:text/html,x"_s,
                                   u"file:///etc/passwd"_s,
                                   u"file://host/share"_s,
                                   u"smb://host/share"_s,
                                   u"kiv://chat/kiv"_s,
                                   u"vbscript:x"_s,
                                   u"ms-word:x"_s,
                                   u"//host/share"_s,
                                   u"/\\host/share"_s,
                                   u"\\\\host\\share"_s,
                                   u"https:host"_s,
                                   u"https:///host"_s,
                                   u"https:\\\\host"_s,
                                   u"http://"_s,
                                   u"java\nscript:x"_s,
                                   u"\u0001javascript:x"_s,
                                   u"about:blank"_s,
                                   u"x"_s,
                                   QString()})
            QTest::newRow(qPrintable(bad)) << bad << false;
    }
    void schemes() {
        QFETCH(QString, link);
        QFETCH(bool, followed);
        QCOMPARE(linkTarget(link), followed ? link : QString());
    }

    void disguises_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("target");
        const auto row = [](const char *name, const QString &link, const QString &target) {
            QTest::newRow(name) << link << target;
        };
        row("a name before the host", u"https://bank.example@evil.example/x"_s,
            u"https://evil.example/x"_s);
        row("a name like an address", u"https://bank.example:443%2F@evil.example/"_s,
            u"https://evil.example/"_s);
        row("a letter with a file",
            u"mailto:a@b.example?subject=Hi%20you&attach=/etc/passwd&attachment=x&bcc=c@d.example"_s,
            u"mailto:a@b.example?subject=Hi%20you"_s);
        row("a letter with lines of its head",
            u"mailto:a@b.example?subject=x%0d%0aBcc:c@d.example&body=a%0Ab#?attach=x"_s,
            u"mailto:a@b.example?body=a%0Ab"_s);
        row("a host behind signs", u"https://bank.example%2eevil.example/x"_s,
            u"https://bank.example.evil.example/x"_s);
        row("a host in figures", u"http://0x7f.1/x"_s, u"http://127.0.0.1/x"_s);
        row("words of another script stay words", u"https://a.example/\u043f\u043b\u0430\u043d"_s,
            u"https://a.example/\u043f\u043b\u0430\u043d"_s);
        row("letters that look like others", u"https://\u0430pple.com/"_s,
            u"https://xn--pple-43d.com/"_s);
        row("turned around", u"https://evil.example/\u202emoc.knab"_s,
            u"https://evil.example/%E2%80%AEmoc.knab"_s);
        row("turned around on the platform", u"/project/\u202ex"_s, u"/project/%E2%80%AEx"_s);
        row("invisible", u"https://evil.example/a\u200b\u2066b"_s,
            u"https://evil.example/a%E2%80%8B%E2%81%A6b"_s);
    }
    void disguises() {
        QFETCH(QString, link);
        QTEST(linkTarget(link), "target");
    }

    void ofBlocks() {
        const QList<MDBlock> blocks = MDParser::parse(
            u"# [One](https://a.example/1)\n\n- a [**t**wo](https://a.example/2)\n- plain\n\n"
            "> [again](https://a.example/1)\n\n```\n[code](https://a.example/c)\n```\n\n"
            "|a|\n|-|\n|[three](/team/ferry)|\n\n1. [no](javascript:x) [four](mailto:a@b.example)"_s);
        const QList<BlockLink> all{{u"One"_s, u"https://a.example/1"_s},
                                   {u"two"_s, u"https://a.example/2"_s},
                                   {u"three"_s, u"/team/ferry"_s},
                                   {u"four"_s, u"mailto:a@b.example"_s}};
        QCOMPARE(linksOf(blocks, 8), all);
        QCOMPARE(linksOf(blocks, 2), all.first(2));
    }
};

QTEST_APPLESS_MAIN(LinksTest)
#include "LinksTest.moc"
