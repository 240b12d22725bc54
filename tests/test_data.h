// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The files of tests/data, where the desktop's tests and the page's tests
// find the same expected texts, places and tables of cases. The build gives
// their folder as ORMEL_TEST_DATA_DIR; a test built without it (one that runs
// the real program from outside) finds the folder beside this header.
#pragma once

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QMap>
#include <QPoint>
#include <QStringList>
#include <QTest>

#include <cstdio>
#include <cstdlib>

namespace testdata {

inline QString folder()
{
#ifdef ORMEL_TEST_DATA_DIR
    return QStringLiteral(ORMEL_TEST_DATA_DIR);
#else
    return QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/data");
#endif
}

// The whole file, read once. A file missing or not JSON stops the test at
// once with its name: every expected value would be wrong without it.
inline const QJsonObject &file(const QString &name)
{
    static QMap<QString, QJsonObject> read;
    const auto found = read.constFind(name);
    if (found != read.cend())
        return *found;
    QFile input(folder() + u'/' + name);
    QJsonParseError error{};
    const QJsonDocument document
        = input.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(input.readAll(), &error) : QJsonDocument();
    if (!document.isObject()) {
        std::fprintf(stderr, "Cannot read the test data %s: %s\n", qPrintable(input.fileName()),
                     qPrintable(input.isOpen() ? error.errorString() : input.errorString()));
        std::exit(EXIT_FAILURE);
    }
    return *read.insert(name, document.object());
}

// A table of a file: its rows, each an object. A table missing or empty
// stops the test too, rather than let it pass with no case at all.
inline QJsonArray rows(const QString &name, const QString &table = QStringLiteral("rows"))
{
    const QJsonArray found = file(name).value(table).toArray();
    if (found.isEmpty()) {
        std::fprintf(stderr, "The test data %s has no table \"%s\"\n", qPrintable(name), qPrintable(table));
        std::exit(EXIT_FAILURE);
    }
    return found;
}

// The row of a table whose `key` is `value`; an empty one if there is none.
inline QJsonObject row(const QString &name, const QString &table, const QString &key, const QString &value)
{
    for (const QJsonValue &candidate : rows(name, table))
        if (candidate[key].toString() == value)
            return candidate.toObject();
    return {};
}

// The centre of a control in the window's client area, as laid out: where
// the pupil clicks it.
inline QPoint centreOf(const QString &control)
{
    const QJsonObject place = row(QStringLiteral("layout.json"), QStringLiteral("controls"), QStringLiteral("name"), control);
    if (place.isEmpty()) {
        std::fprintf(stderr, "The layout has no control %s\n", qPrintable(control));
        std::exit(EXIT_FAILURE);
    }
    return {place["left"].toInt() + place["width"].toInt() / 2, place["top"].toInt() + place["height"].toInt() / 2};
}

inline QStringList strings(const QJsonValue &array)
{
    QStringList texts;
    for (const QJsonValue &text : array.toArray())
        texts << text.toString();
    return texts;
}

// A row of a test's _data function, named after the data row.
inline QTestData &newRow(const QJsonValue &entry)
{
    return QTest::newRow(entry[QLatin1String("name")].toString().toUtf8().constData());
}

} // namespace testdata
