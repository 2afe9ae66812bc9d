#pragma once

#include <QString>

// The settings window's navigation tree, numbered in pre-order: the number
// is the node's index and also the index of the page it shows.
namespace SettingsNodes {

enum Node {
    Root = 0,
    General = 1,
    View = 2,
    ViewGeneral = 3,
    ViewFont = 4,
    ViewMenu = 5,
    Document = 6,
    DocumentSaving = 7,
    DocumentParagraph = 8,
    DocumentAutotext = 9,
    DocumentOptions = 10,
    DocumentInfo = 11,
    User = 12,
    UserAdd = 13,
    UserEdit = 14,
    ToolBar = 15,
    HotKeys = 16,
    MenuItems = 17,
    Tray = 18,
    Sounds = 19,
    Associations = 20,
    Statistics = 21,
    Misc = 22,
    ProgramInfo = 23,
};

constexpr int Count = 24;

// Index of the parent node, -1 for the root.
int parent(int node);
QString caption(int node);
QString windowCaption(int node);
// The node whose window caption this is, -1 when none.
int nodeForWindowCaption(const QString &caption);

} // namespace SettingsNodes
