/*
 * Checks that setPopUpHints switches one window's tooltips off and on again, that popUpHints
 * reports the current state, and that switching off keeps each widget's tooltip text.
 */
#include "ui/PopUpHints.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// What a hover over `widget` pops up, if anything.
QString hintShownFor(QWidget *widget)
{
    // Hiding any earlier tooltip first means isVisible reflects only this event; a ToolTip help
    // event at the widget's corner stands in for a hover.
    QToolTip::hideText();
    QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(widget, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

TEST(PopUpHintsTest, AWindowShowsItsHintsOnlyWhileTheyAreSwitchedOn)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *button = new QPushButton(QStringLiteral("Обновить"), &window);
    button->setToolTip(QStringLiteral("Обновить данные группы (для точности информации)"));
    layout->addWidget(button);
    window.show();

    // Hints start on for a window never set.
    EXPECT_TRUE(popUpHints(&window));
    setPopUpHints(&window, false);
    EXPECT_FALSE(popUpHints(&window));
    EXPECT_EQ(hintShownFor(button), QString());
    // The text stays, ready for when hints come back on.
    EXPECT_EQ(button->toolTip(), QStringLiteral("Обновить данные группы (для точности информации)"));

    setPopUpHints(&window, true);
    EXPECT_EQ(hintShownFor(button), QStringLiteral("Обновить данные группы (для точности информации)"));
    QToolTip::hideText();
}

} // namespace
