// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// Answer benchmark: the CPU time that one answer costs, from the click on
// "Valider" through the message box (closed with Enter as soon as it shows)
// to the next question on the window. Drives the real window headless, on
// Qt's offscreen platform, through many series; right and wrong answers
// alternate. The last answer of a series, which also shows the score, is
// counted apart.
//
// usage: ormel_bench_answer [answers]   (default 200)
#include "pupil.h"
#include "window.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

// The offscreen platform warns about every message box that it cannot pass
// size hints on; that says nothing about the program.
QtMessageHandler defaultHandler = nullptr;

void dropSizeHintWarnings(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (!text.contains(QLatin1String("propagateSizeHints")))
        defaultHandler(type, context, text);
}

double cpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    const int answers = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    defaultHandler = qInstallMessageHandler(dropSizeHintWarnings);
    QApplication application(argc, argv);

    if (!openMainWindow())
        return 1;
    pupil::MessageReader reader;

    std::vector<double> nextQuestion, endOfSeries;
    double first = 0;
    for (int i = 0; i < answers; ++i) {
        if (qt(Form1->Nouveau)->isVisible())
            QTest::mouseClick(qt(Form1->Nouveau), Qt::LeftButton);
        platform::qt::ComboBox *box = shownBox();
        if (!box)
            return 1;
        box->setFieldText(i % 2 ? QString() : QString::fromStdString(expressions[sorte]));
        const bool last = numero == 10;

        const double before = cpuMilliseconds();
        QTest::mouseClick(qt(Form1->valid), Qt::LeftButton);
        // The next question is on the screen once the window has repainted.
        QCoreApplication::processEvents();
        const double cost = cpuMilliseconds() - before;

        if (i == 0)
            first = cost;
        (last ? endOfSeries : nextQuestion).push_back(cost);
    }
    if (static_cast<int>(reader.messages.size()) != answers + static_cast<int>(endOfSeries.size()))
        return 1;

    std::printf("One answer, CPU time (offscreen, %d answers):\n", answers);
    std::printf("  click on \"Valider\" to the next question: median %.3f ms (%zu answers)\n",
                median(nextQuestion), nextQuestion.size());
    if (!endOfSeries.empty())
        std::printf("  tenth answer, score shown too:          median %.3f ms (%zu answers)\n",
                    median(endOfSeries), endOfSeries.size());
    std::printf("  the very first answer of the run:         %.3f ms\n", first);

    closeMainWindow();
    return 0;
}
