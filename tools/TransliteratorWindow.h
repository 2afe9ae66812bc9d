#pragma once

#include "tools/ToolWindow.h"

#include <QDateTime>

class QPlainTextEdit;
class QSplitter;
class QTextEdit;

// `TForm18`, "Транслитератор": Russian text in the input pane becomes Latin
// letters in the output pane, which is copied or saved to files. It never
// touches the main document.
class TransliteratorWindow : public ToolWindow
{
    Q_OBJECT
public:
    explicit TransliteratorWindow(AppContext &context);

    QTextEdit *input() const { return m_input; }
    QPlainTextEdit *output() const { return m_output; }
    QSplitter *splitter() const { return m_splitter; }
    bool isOutputModified() const { return m_outputModified; }
    const QString &outputFileName() const { return m_fileName; }

    // "Перевод": the input's lines, each transliterated, in the output.
    void translate();
    void clearInput();
    void openFile();
    bool save();
    bool saveAs();
    void saveSelection();
    bool quickSave();

    // "dd.mm.yyyy - hh.mm.ss - Транслит" of a moment.

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenus();
    void updateCommands();
    void outputChanged();
    void storeHeights();
    QString quickSaveFolder() const;

    QTextEdit *m_input = nullptr;
    QPlainTextEdit *m_output = nullptr;
    QSplitter *m_splitter = nullptr;
    QString m_fileName;
    bool m_outputModified = false;
};
