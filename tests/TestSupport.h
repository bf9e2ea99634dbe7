#pragma once

#include "app/widgets/Dialogs.h"
#include "directory/DirectoryTable.h"
#include "directory/MemTable.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace vardex::test {

// Answers every dialog from a script and records what was shown.
class ScriptedDialogs final : public Dialogs
{
public:
    ScriptedDialogs() { setDialogs(this); }
    ~ScriptedDialogs() override { setDialogs(nullptr); }

    void message(const QString& text) override
    {
        messages.append(text);
        if (onMessage)
            onMessage(text);
    }
    bool question(const QString& text, QuestionKind) override
    {
        questions.append(text);
        return answers.isEmpty() ? false : answers.takeFirst();
    }
    QString openFileName(const FileDialogSpec& request) override
    {
        fileSpecs.append(request);
        return fileNames.isEmpty() ? QString() : withDefaultExtension(fileNames.takeFirst(), request.defaultExtension);
    }
    QString saveFileName(const FileDialogSpec& request) override { return openFileName(request); }
    // Every review is kept; the answers come from `reviewAnswers`, Yes when it is empty (an upload test
    // that is not about the review goes on), and the offered download is taken when `downloadFirst`. A
    // review with another way takes its answer from `otherWayAnswers` first: 0 the other way, 1 go on,
    // -1 cancel.
    ReviewAnswer reviewUpload(const UploadReview& review) override
    {
        reviews.append(review);
        ReviewAnswer answer;
        if (!review.otherWay.isEmpty() && !otherWayAnswers.isEmpty()) {
            const int choice = otherWayAnswers.takeFirst();
            answer.otherWay = choice == 0;
            answer.go = choice == 1;
        } else {
            answer.go = reviewAnswers.isEmpty() ? true : reviewAnswers.takeFirst();
        }
        answer.downloadFirst = answer.go && review.offerDownload && downloadFirst;
        return answer;
    }
    // The answers come from `buttonAnswers`; when it is empty, what the command line takes (`unasked`), so
    // a test that is not about the question goes on as before it was asked.
    int askButtons(const QString& text, const QStringList& buttons, int unasked) override
    {
        buttonQuestions.append(text);
        buttonCaptions = buttons;
        return buttonAnswers.isEmpty() ? unasked : buttonAnswers.takeFirst();
    }
    int choose(const QString& title, const QStringList& items) override
    {
        chooseTitles.append(title);
        choiceItems = items;
        return choices.isEmpty() ? -1 : choices.takeFirst();
    }

    QStringList messages;
    QStringList questions;
    QList<bool> answers;
    QStringList fileNames;
    QList<FileDialogSpec> fileSpecs;
    QStringList chooseTitles;
    QStringList choiceItems;
    QList<int> choices;
    QStringList buttonQuestions;
    QStringList buttonCaptions;
    QList<int> buttonAnswers;
    QList<UploadReview> reviews;
    QList<bool> reviewAnswers;
    QList<int> otherWayAnswers;
    bool downloadFirst = false;
    std::function<void(const QString&)> onMessage;
};

// Every row of a table (the record being entered included), each as its field values.
// A phone list file of `records` (field order, the address last), as a download keeps it.
inline QByteArray phoneList(const QList<QStringList>& records)
{
    return PhoneListBytes(records, 1000);
}

inline QList<QStringList> tableRows(const MemTable& table)
{
    QList<QStringList> out;
    for (int r = 0; r < table.rowCount(); ++r) {
        QStringList row;
        for (int f = 0; f < table.fields().size(); ++f)
            row.append(table.cell(r, f));
        out.append(row);
    }
    return out;
}

} // namespace vardex::test
