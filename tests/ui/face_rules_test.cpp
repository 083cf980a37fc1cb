// SPDX-License-Identifier: GPL-3.0-or-later
// Which of the system's fontconfig rules the program's font database reads: every rule that can
// change how the template faces are chosen or drawn, and none of the aliases of other families.
#include "ui/dialog/face_database.h"

#include <QtTest>

// Passes short fontconfig XML fragments to FaceRulesKept and compares its yes-or-no answer with
// the one expected. Qt Test calls kept_data() once to fill the table, then kept() once for each
// row. A fragment that names no family, or names a template face, has to be kept; one that names
// only other families, or is empty, has to be dropped.
class FaceRulesTest : public QObject {
    Q_OBJECT

private slots:
    void kept_data() {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<bool>("kept");
        // Shortened from Debian's files of the same kind.
        QTest::newRow("hinting for every face")
            << R"(<match target="pattern"><edit name="hintstyle" mode="append">)"
               R"(<const>hintslight</const></edit></match>)"
            << true;
        QTest::newRow("antialiasing, set in the font")
            << R"(<match target="font"><edit name="antialias" mode="assign"><bool>true</bool>)"
               R"(</edit></match>)"
            << true;
        // A test element alone must not get a rule dropped: this one asks about scalable, not
        // about a family, so it can still hit a template face.
        QTest::newRow("bitmap strikes scaled")
            << R"(<match target="font"><test name="scalable"><bool>false</bool></test>)"
               R"(<edit name="pixelsize">1</edit></match>)"
            << true;
        QTest::newRow("no bitmap fonts")
            << R"(<selectfont><rejectfont><pattern><patelt name="scalable"><bool>false</bool>)"
               R"(</patelt></pattern></rejectfont></selectfont>)"
            << true;
        // An include edits nothing itself, but dropping it would lose the rules in the file it
        // names.
        QTest::newRow("the user's configuration")
            << R"(<include ignore_missing="yes" prefix="xdg">fontconfig/fonts.conf</include>)"
            << true;
        QTest::newRow("the template face's own strike rules")
            << R"(<match target="font"><test name="family"><string>AR PL UMing CN</string>)"
               R"(</test><edit name="embeddedbitmap"><bool>true</bool></edit></match>)"
            << true;
        // The alias is for sans-serif, so the answer hangs on the preferred family inside it.
        QTest::newRow("the dense face's alias")
            << R"(<alias><family>sans-serif</family><prefer><family>Noto Sans CJK SC</family>)"
               R"(</prefer></alias>)"
            << true;
        // Built like the strike rules above; only the family differs, and that turns the answer
        // round.
        QTest::newRow("hinting of another family")
            << R"(<match target="font"><test name="family"><string>DejaVu Sans</string></test>)"
               R"(<edit name="hinting"><bool>false</bool></edit></match>)"
            << false;
        QTest::newRow("aliases of other families")
            << R"(<alias binding="same"><family>Arial</family><accept>)"
               R"(<family>Liberation Sans</family></accept></alias>)"
            << false;
        QTest::newRow("empty") << QString() << false;
    }

    void kept() {
        QFETCH(QString, rules);
        QFETCH(bool, kept);
        QCOMPARE(FaceRulesKept(rules.toStdString()), kept);
    }
};

QTEST_APPLESS_MAIN(FaceRulesTest)
#include "face_rules_test.moc"
