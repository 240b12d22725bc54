// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The floor of the start-up benchmark: the least a Qt Widgets program must do
// to show ORMEL's window as it opens. The same frame (a scroll area of
// 602 x 374 at 192,114), the same fonts and the same twelve controls at the
// same places with the same texts, and nothing more: no icon, no layout file,
// no quiz, no random source. Written by hand so that it costs only what Qt
// itself costs.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

namespace {

QFont timesNewRoman(int pixels, bool bold)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(pixels);
    font.setItalic(true);
    font.setBold(bold);
    return font;
}

QLabel *label(QWidget *client, const QString &text, QRect geometry)
{
    auto *label = new QLabel(text, client);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAutoFillBackground(true);
    label->setGeometry(geometry);
    return label;
}

QComboBox *choiceBox(QWidget *client, const QString &text, QRect geometry,
                     const QStringList &entries)
{
    auto *box = new QComboBox(client);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    box->addItems(entries);
    box->setCurrentIndex(-1);
    box->setEditText(text);
    box->setGeometry(geometry);
    box->hide();
    return box;
}

QPushButton *button(QWidget *client, const QString &text, QRect geometry)
{
    auto *button = new QPushButton(text, client);
    button->setAutoDefault(true);
    button->setGeometry(geometry);
    return button;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);

    QScrollArea window;
    window.setWindowTitle(QStringLiteral("ORMEL"));
    window.setFrameShape(QFrame::NoFrame);
    window.setFocusPolicy(Qt::NoFocus);
    window.setFont(timesNewRoman(21, false));

    auto *client = new QWidget;
    label(client, QStringLiteral(" "), {136, 128, 5, 23});
    label(client, QString(), {448, 128, 5, 23});
    label(client, QStringLiteral(" "), {328, 128, 5, 23});
    label(client, QStringLiteral(" "), {416, 128, 5, 23});
    label(client, QStringLiteral("est"), {376, 128, 23, 23})->hide();
    QLabel *series = label(client, QStringLiteral("Chaque série comporte 10 questions."),
                           {136, 64, 167, 40});
    series->setFont(timesNewRoman(17, true));
    series->setWordWrap(true);
    choiceBox(client, QStringLiteral(" "), {200, 120, 217, 31},
              {QStringLiteral("est le double de"), QStringLiteral("est la moitié de"),
               QStringLiteral("est la racine carrée de"), QStringLiteral("est le carré de")});
    choiceBox(client, QStringLiteral(" "), {200, 120, 217, 31},
              {QStringLiteral("a pour double"), QStringLiteral("a pour moitié"),
               QStringLiteral("a pour racine carrée"), QStringLiteral("a pour carré")});
    button(client, QStringLiteral("Valider"), {248, 240, 105, 33})->hide();
    button(client, QStringLiteral("Nouvelle série"), {144, 24, 145, 33});
    button(client, QStringLiteral("Aide"), {328, 24, 145, 33});
    choiceBox(client, QString(), {120, 120, 193, 31},
              {QStringLiteral("La moitié de"), QStringLiteral("Le double de"),
               QStringLiteral("La racine carrée de"), QStringLiteral("Le carré de")});
    // The controls end at x 472 and y 272: beyond that the scroll bars show.
    client->setMinimumSize(473, 273);

    window.setWidget(client);
    window.setWidgetResizable(true);
    window.resize(602, 374);
    window.move(192, 114);
    window.show();
    return application.exec();
}
