#pragma once

#include "base/FormWindow.h"
#include "editing/ClipboardCells.h"

#include <array>

class CellCommands;
class QLabel;
class QPushButton;
class QTextEdit;

// `TForm10` "Внутренний буфер обмена": the seven cells on tabs of their
// own, and on the information tab each cell's line count, file and fill
// date with a button that empties it. The cells live here from start-up to
// exit, whether or not the window is shown; the cells' menu items and the
// command that opens the window are bound here.
class CellsWindow : public FormWindow
{
    Q_OBJECT
public:
    explicit CellsWindow(AppContext &context);

    ClipboardCells &cells() { return m_cells; }
    CellCommands &commands() { return *m_commands; }
    void open();
    void runExitSteps() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildCellTab(int n);
    QWidget *buildInformationTab();
    void showCell(int n);
    void acceptCell1();

    ClipboardCells m_cells;
    CellCommands *m_commands = nullptr;
    std::array<QTextEdit *, ClipboardCells::Count> m_views{};
    std::array<QLabel *, ClipboardCells::Count> m_lineCounts{};
    std::array<QLabel *, ClipboardCells::Count> m_dates{};
    QPushButton *m_accept = nullptr;
};
