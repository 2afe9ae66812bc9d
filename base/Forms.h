#pragma once

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm8;
class TForm9;
class TForm10;
class TForm11;
class TForm12;
class TForm13;
class TForm14;
class TForm15;
class TForm16;
class TForm17;
class TForm18;

// The single instance of each window, for the windows that reach others.
struct Forms
{
    TForm1 *form1 = nullptr;
    TForm2 *form2 = nullptr;
    TForm3 *form3 = nullptr;
    TForm4 *form4 = nullptr;
    TForm5 *form5 = nullptr;
    TForm6 *form6 = nullptr;
    TForm7 *form7 = nullptr;
    TForm8 *form8 = nullptr;
    TForm9 *form9 = nullptr;
    TForm10 *form10 = nullptr;
    TForm11 *form11 = nullptr;
    TForm12 *form12 = nullptr;
    TForm13 *form13 = nullptr;
    TForm14 *form14 = nullptr;
    TForm15 *form15 = nullptr;
    TForm16 *form16 = nullptr;
    TForm17 *form17 = nullptr;
    TForm18 *form18 = nullptr;
};
