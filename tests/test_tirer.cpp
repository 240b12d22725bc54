// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The twelve expressions and the drawing of a question.
#include "platform/random.h"
#include "quiz/jeu.h"
#include "quiz_rules.h"

#include <QStringConverter>
#include <QTest>

#include <map>
#include <set>

class TestTirer : public QObject
{
    Q_OBJECT

private slots:
    void expressionsAreExact_data();
    void expressionsAreExact();
    void valuesOfEachKind();
    void kindsAndValuesAreUniform();
};

void TestTirer::expressionsAreExact_data()
{
    // The texts as single-byte Windows-1252: "é" is the byte E9.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("windows1252");
    QTest::addColumn<int>("length");
    QStringEncoder toWindows1252(QStringConverter::Latin1);
    for (int kind = 1; kind <= 12; ++kind) {
        const rules::Kind &expected = rules::kindOf(kind);
        QTest::addRow("%d", kind) << kind << QByteArray(toWindows1252(expected.expression)) << expected.length;
    }
}

void TestTirer::expressionsAreExact()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, windows1252);
    QFETCH(int, length);
    const QString text = QString::fromStdString(expressions[kind]);
    // Latin-1 and Windows-1252 agree on every letter these texts use.
    QStringEncoder toLatin1(QStringConverter::Latin1);
    const QByteArray bytes = toLatin1(text);
    QVERIFY(!toLatin1.hasError());
    QCOMPARE(bytes, windows1252);
    QCOMPARE(text.size(), length);
    // "é" is the only letter outside ASCII.
    for (const char byte : bytes)
        QVERIFY(static_cast<unsigned char>(byte) < 0x80 || static_cast<unsigned char>(byte) == 0xE9);
}

// The numbers each kind may show, and no others.
static std::set<int> allowedValues(int kind)
{
    std::set<int> values;
    for (int n = -40; n <= 40; ++n)
        if (rules::allowedNumber(kind, n))
            values.insert(n);
    return values;
}

void TestTirer::valuesOfEachKind()
{
    platform::setRandomSeed(20261215);
    std::map<int, std::set<int>> seen;
    for (int i = 0; i < 60000; ++i) {
        tirer();
        QVERIFY2(sorte >= 1 && sorte <= 12, qPrintable(QString::number(sorte)));
        QCOMPARE(int(valeurDouble), 2 * valeur);
        QCOMPARE(int(valeurCarre), valeur * valeur);
        seen[sorte].insert(valeur);
    }
    QCOMPARE(seen.size(), std::size_t(12));
    for (const auto &[kind, values] : seen)
        QVERIFY2(values == allowedValues(kind), qPrintable(QStringLiteral("kind %1").arg(kind)));
}

// Chi-square statistic of observed counts against equal expectations.
static double chiSquare(const std::map<int, int> &counts, int categories)
{
    int total = 0;
    for (const auto &[value, count] : counts)
        total += count;
    const double expected = double(total) / categories;
    double chi = 0;
    for (const auto &[value, count] : counts)
        chi += (count - expected) * (count - expected) / expected;
    return chi;
}

void TestTirer::kindsAndValuesAreUniform()
{
    // A fixed seed makes the check repeatable; the bounds are the chi-square
    // values that a uniform source exceeds once in a thousand runs.
    platform::setRandomSeed(7);
    std::map<int, int> kinds;
    std::map<int, std::map<int, int>> values; // by relation: racine, carré, double et moitié
    for (int i = 0; i < 240000; ++i) {
        tirer();
        ++kinds[sorte];
        const int relation = rules::isSquareRoot(sorte) ? 0 : sorte % 4 == 0 ? 1 : 2;
        ++values[relation][valeur];
    }
    QVERIFY2(chiSquare(kinds, 12) < 31.26, "kinds are skewed");
    QCOMPARE(values[0].size(), std::size_t(18));
    QVERIFY2(chiSquare(values[0], 18) < 40.79, "square-root numbers are skewed");
    QCOMPARE(values[1].size(), std::size_t(37));
    QVERIFY2(chiSquare(values[1], 37) < 67.99, "square numbers are skewed");
    QCOMPARE(values[2].size(), std::size_t(38));
    QVERIFY2(chiSquare(values[2], 38) < 69.35, "double and half numbers are skewed");
}

QTEST_GUILESS_MAIN(TestTirer)
#include "test_tirer.moc"
