#pragma once

#include "base/FormWindow.h"
#include "documents/LogKeeper.h"

#include <QList>

#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

// `TForm12`, "Редактор логов": views, edits, clears and switches the three
// operation logs. The rules live in LogKeeper; this window maps its controls.
class LogEditorWindow : public FormWindow
{
    Q_OBJECT
public:
    explicit LogEditorWindow(AppContext &context);
    ~LogEditorWindow() override;

    void runExitSteps() override;

    LogKeeper &keeper() { return *m_keeper; }
    QPlainTextEdit *area(LogId log) const { return m_pages[int(log)].area; }
    // Brings the information page up to date (its "Обновить").
    void refreshInformation();

public Q_SLOTS:
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    struct Page
    {
        QPlainTextEdit *area = nullptr;
        QPushButton *refresh = nullptr;
        QPushButton *apply = nullptr;
        QPushButton *clear = nullptr;
        QCheckBox *keep = nullptr;
    };

    QWidget *createLogPage(LogId log);
    QWidget *createInformationPage();
    void updateButtons();

    std::array<Page, 3> m_pages;
    std::array<std::unique_ptr<LogArea>, 3> m_areas;
    std::unique_ptr<LogKeeper> m_keeper;
    QTabWidget *m_tabs = nullptr;
    QWidget *m_informationPage = nullptr;
    QPushButton *m_clearAll = nullptr;
    QList<QLabel *> m_fileLines;
    QList<QLabel *> m_countLines;
    bool m_closing = false;
};
