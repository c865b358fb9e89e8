// SPDX-License-Identifier: GPL-3.0-or-later
// The colour names each shell's completion offers (cli/completions) are szinkod's own: every
// name the program reads, as written and in lower case, and nothing else.

#include "markings/names.h"

#include <QtTest>

#include <algorithm>

namespace {

// The words of a completion's list of colour names: bash and zsh write it as an array
// assignment, fish as a set command continued over lines.
QStringList listedColours(const QString &script)
{
    static const QRegularExpression array(R"(\n_szinkod_colours=\(([^)]*)\))");
    static const QRegularExpression fishSet(R"(\nset -g __szinkod_colours((?:\\\n|[^\n])*))");
    QRegularExpressionMatch match = array.match(script);
    if (!match.hasMatch())
        match = fishSet.match(script);
    if (!match.hasMatch())
        return {};
    QString words = match.captured(1);
    words.remove('\\');
    return words.split(QRegularExpression(R"(\s+)"), Qt::SkipEmptyParts);
}

} // namespace

class CompletionWords : public QObject {
    Q_OBJECT

private slots:
    void listsAreTheProgramsNames_data()
    {
        QTest::addColumn<QString>("file");
        for (const char *file : {"szinkod.bash", "_szinkod", "szinkod.fish"})
            QTest::newRow(file) << QString(file);
    }

    void listsAreTheProgramsNames()
    {
        QFETCH(QString, file);
        QFile script(QStringLiteral(COMPLETIONS_DIR "/") + file);
        QVERIFY2(script.open(QIODevice::ReadOnly), qPrintable(script.fileName()));
        const QStringList listed = listedColours(QString::fromUtf8(script.readAll()));
        QVERIFY2(!listed.isEmpty(), "no list of colour names found");

        QStringList names;
        for (const std::string_view name : markings::colourNames()) {
            names << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toLower();
            // Each is a name szinkod reads, in lower case as the completions write it.
            QVERIFY2(markings::colourNamed(names.last().toStdString()), qPrintable(names.last()));
        }

        QStringList missing;
        for (const QString &name : names)
            if (!listed.contains(name))
                missing << name;
        QStringList extra;
        for (const QString &word : listed)
            if (!names.contains(word))
                extra << word;
        QVERIFY2(missing.isEmpty(), qPrintable("not offered: " + missing.join(' ')));
        QVERIFY2(extra.isEmpty(), qPrintable("not szinkod's names: " + extra.join(' ')));
        QCOMPARE(listed.size(), names.size()); // each once
    }
};

QTEST_APPLESS_MAIN(CompletionWords)
#include "tst_completion_words.moc"
