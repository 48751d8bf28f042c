/*
 * Describes the score sheet as two lists: the cells that hold an answer, and the fixed labels
 * around them. Each entry gives a grid, a first column, a row and a last column, inclusive, and
 * together the two lists share out the columns of a row without overlapping. An answer cell also
 * carries the functions that read and write its field in the record, so code walking the list can
 * load, check and store without naming fields. Macros generate the cells, and plain push_back
 * calls the labels. Each list is built on first request and then shared unchanged.
 */
#include "instruments/titmus/mappatitmus.h"

#include "records/exams/vis_titmus.h"

namespace vorkan::instruments {

namespace {

using R = records::TR_Vis_Titmus;
using C = CellaTitmus;

// The answers of the twelve acuity targets, the same in the three tests.
constexpr const char16_t *kChiaveBinoculare = u"ADDSABSDSBDB";
// GRUPPO reads one letter per target, up to index 11, so each key needs at least twelve letters.
// Target 3, index 2, is D with both eyes, A with the right and S with the left.
constexpr const char16_t *kChiaveDestro = u"ASAABBSBDADS";
constexpr const char16_t *kChiaveSinistro = u"SDSBDAABDABD";

// Appends a tick cell bound to one boolean field. N is pasted onto Get and Set, so it must be
// spelled exactly as in the record's accessors, and a wrong name fails to compile. The braces give
// each use its own c, while m has to be a vector in the calling function. The lambdas capture
// nothing and receive the record as an argument, so one map serves every record.
#define FLAG(G, COL, RIGA, FINE, N)                                                                                    \
    {                                                                                                                  \
        C c{G, COL, RIGA, FINE, C::Flag};                                                                              \
        c.leggiFlag = [](const R &r) { return r.Get##N(); };                                                           \
        c.scriviFlag = [](R &r, bool v) { r.Set##N(v); };                                                              \
        m.push_back(c);                                                                                                \
    }
// Appends a typed number. TIPO is Visus or Totale, the two kinds whose range the window checks.
// DESCR is the name the user reads when the value is refused, so it has to tell this cell from the
// others.
#define INTERO(G, COL, RIGA, FINE, TIPO, N, DESCR)                                                                     \
    {                                                                                                                  \
        C c{G, COL, RIGA, FINE, C::TIPO};                                                                              \
        c.leggiIntero = [](const R &r) { return r.Get##N(); };                                                         \
        c.scriviIntero = [](R &r, int v) { r.Set##N(v); };                                                             \
        c.descrizione = DESCR;                                                                                         \
        m.push_back(c);                                                                                                \
    }
// Appends a free-text cell. DESCR names the note when it is too long, so it is worded for the
// user.
#define NOTA(G, COL, RIGA, FINE, N, DESCR)                                                                             \
    {                                                                                                                  \
        C c{G, COL, RIGA, FINE, C::Nota};                                                                              \
        c.leggiTesto = [](const R &r) { return r.Get##N(); };                                                          \
        c.scriviTesto = [](R &r, const QString &v) { r.Set##N(v); };                                                   \
        c.descrizione = DESCR;                                                                                         \
        m.push_back(c);                                                                                                \
    }
// Positions of a group: the first at colonna, the next every passo columns, each larg wide.
#define GRUPPO(G, RIGA, TIPO, N, QUANTI, COLONNA, PASSO, LARG, CHIAVE)                                                 \
    for (int i = 0; i < (QUANTI); ++i) {                                                                               \
        C c{G, (COLONNA) + i * (PASSO), RIGA, (COLONNA) + i * (PASSO) + (LARG) - 1, C::TIPO};                          \
        c.gruppo = [](R &r) -> QList<bool> & { return r.Get##N(); };                                                   \
        c.indice = i;                                                                                                  \
        const char16_t *chiave = CHIAVE;                                                                               \
        if (chiave)                                                                                                    \
            c.chiave = QChar(chiave[i]);                                                                               \
        m.push_back(c);                                                                                                \
    }

// The acuity rows of a test: the toggle pairs in the main grid, visus and note in the side
// grid.
#define ACUITA(P, G, G2, RIGA, COLNOTA, NOME)                                                                          \
    GRUPPO(G, RIGA, Acuita, P##_AB_VALORI, 12, 1, 2, 2, kChiaveBinoculare)                                             \
    GRUPPO(G, RIGA + 1, Acuita, P##_ODX_VALORI, 12, 1, 2, 2, kChiaveDestro)                                            \
    GRUPPO(G, RIGA + 2, Acuita, P##_OSX_VALORI, 12, 1, 2, 2, kChiaveSinistro)

// Adds a number and a note for both eyes, right eye and left eye, on three consecutive rows from
// RIGA. The number takes columns 5 and 6, columns from 7 up to COLNOTA are left to the unit label,
// and the note runs from COLNOTA to column 23. NOME has to be a bare u"" literal without the _qs
// suffix, because it is joined to the literal that follows it.
#define VISUS_NOTE(P, G2, RIGA, COLNOTA, NOME)                                                                         \
    INTERO(G2, 5, RIGA, 6, Visus, P##_AB_VISUS, NOME u" visus 00"_qs)                                                  \
    NOTA(G2, COLNOTA, RIGA, 23, P##_AB_NOTE, NOME u" visus 00"_qs)                                                     \
    INTERO(G2, 5, RIGA + 1, 6, Visus, P##_ODX_VISUS, NOME u" visus dx"_qs)                                             \
    NOTA(G2, COLNOTA, RIGA + 1, 23, P##_ODX_NOTE, NOME u" visus dx"_qs)                                                \
    INTERO(G2, 5, RIGA + 2, 6, Visus, P##_OSX_VISUS, NOME u" visus sx"_qs)                                             \
    NOTA(G2, COLNOTA, RIGA + 2, 23, P##_OSX_NOTE, NOME u" visus sx"_qs)

// The rows of the distance and near tests below the acuities, in the main grid.
#define FIGURE(P, G)                                                                                                   \
    GRUPPO(G, 7, Elemento, P##_STE_VALORI, 9, 3, 4, 2, nullptr)                                                        \
    GRUPPO(G, 8, Elemento, P##_COL_VALORI, 6, 3, 4, 2, nullptr)                                                        \
    GRUPPO(G, 9, Elemento, P##_FOV_VALORI, 7, 3, 4, 2, nullptr)                                                        \
    GRUPPO(G, 10, Elemento, P##_FOL_VALORI, 9, 2, 2, 1, nullptr)                                                       \
    for (int i = 9; i < 15; ++i) {                                                                                     \
        C c{G, 21 + (i - 9) * 3, 10, 21 + (i - 9) * 3, C::Elemento};                                                   \
        c.gruppo = [](R &r) -> QList<bool> & { return r.Get##P##_FOL_VALORI(); };                                      \
        c.indice = i;                                                                                                  \
        m.push_back(c);                                                                                                \
    }

// ... and their assessments in the side grid.
#define VALUTAZIONI(P, G2)                                                                                             \
    FLAG(G2, 4, 1, 4, P##_VB_BUONA)                                                                                    \
    FLAG(G2, 9, 1, 9, P##_VB_ALTER)                                                                                    \
    FLAG(G2, 4, 7, 4, P##_STE_BUONA)                                                                                   \
    FLAG(G2, 9, 7, 9, P##_STE_ALTER)                                                                                   \
    FLAG(G2, 4, 8, 4, P##_COL_BUONA)                                                                                   \
    FLAG(G2, 9, 8, 9, P##_COL_SUFF)                                                                                    \
    FLAG(G2, 14, 8, 14, P##_COL_INSUFF)                                                                                \
    FLAG(G2, 18, 8, 18, P##_COL_DUBBIA)                                                                                \
    FLAG(G2, 4, 9, 4, P##_FOV_IP_SX)                                                                                   \
    FLAG(G2, 9, 9, 9, P##_FOV_ORTOF)                                                                                   \
    FLAG(G2, 14, 9, 14, P##_FOV_IP_DX)                                                                                 \
    FLAG(G2, 4, 10, 4, P##_FOL_ESOF)                                                                                   \
    FLAG(G2, 9, 10, 9, P##_FOL_ORTOF)                                                                                  \
    FLAG(G2, 14, 10, 14, P##_FOL_EXOF)

// Groups place their targets by arithmetic. Stereopsis starts at column 3 with step 4 and width 2,
// so its ninth target, i = 8, lands on columns 35 and 36, the last ones of the grid. The lateral
// phorias change pace halfway: targets 0 to 8 take the single columns 2, 4 and so on to 18, and
// targets 9 to 14 take 21, 24 and so on to 36, while all fifteen remain in one list of the record.
std::vector<C> CostruisciMappa()
{
    // The macros append to this vector by its name, m, so it cannot be renamed alone. The place of
    // a cell in it becomes the tag of its grid item, which is why the finished map must not be
    // reordered while a window is open.
    std::vector<C> m;
    // Distance test.
    FLAG(TL, 5, 1, 6, TL_VB_4CUBI)
    FLAG(TL, 11, 1, 12, TL_VB_2CUBI)
    FLAG(TL, 17, 1, 18, TL_VB_3CUBI)
    NOTA(TL, 25, 2, 36, TL_NOTE, u"Test Lontano"_qs)
    ACUITA(TL, TL, TL2, 3, 9, u"Test Lontano")
    FIGURE(TL, TL)
    VALUTAZIONI(TL, TL2)
    FLAG(TL2, 20, 1, 20, TL_VB_IPER_SI)
    FLAG(TL2, 23, 1, 23, TL_VB_IPER_NO)
    VISUS_NOTE(TL, TL2, 3, 9, u"Test Lontano")
    // Near test.
    FLAG(TV, 5, 1, 6, TV_VB_4CUBI)
    FLAG(TV, 11, 1, 12, TV_VB_2CUBI)
    FLAG(TV, 17, 1, 18, TV_VB_3CUBI)
    NOTA(TV, 25, 2, 36, TV_NOTE, u"Test Vicino"_qs)
    ACUITA(TV, TV, TV2, 3, 10, u"Test Vicino")
    FIGURE(TV, TV)
    VALUTAZIONI(TV, TV2)
    VISUS_NOTE(TV, TV2, 3, 10, u"Test Vicino")
    // Intermediate test.
    FLAG(TI, 11, 1, 12, TI_DIS_2050)
    FLAG(TI, 16, 1, 17, TI_DIS_2257)
    FLAG(TI, 21, 1, 22, TI_DIS_2666)
    FLAG(TI, 26, 1, 27, TI_DIS_3180)
    FLAG(TI, 31, 1, 32, TI_DIS_40100)
    NOTA(TI, 25, 3, 36, TI_NOTE, u"Test Intermedio"_qs)
    ACUITA(TI, TI, TI2, 4, 9, u"Test Intermedio")
    VISUS_NOTE(TI, TI2, 4, 9, u"Test Intermedio")
    // Visual field.
    FLAG(CV, 10, 0, 11, CV_TDX_85)
    FLAG(CV, 14, 0, 15, CV_TDX_70)
    FLAG(CV, 18, 0, 19, CV_TDX_55)
    FLAG(CV, 26, 0, 27, CV_TDX_45)
    INTERO(CV, 32, 0, 36, Totale, CV_TDX_TOT, u"Campo Visivo temporale dx Totale"_qs)
    FLAG(CV, 10, 1, 11, CV_TSX_85)
    FLAG(CV, 14, 1, 15, CV_TSX_70)
    FLAG(CV, 18, 1, 19, CV_TSX_55)
    FLAG(CV, 26, 1, 27, CV_TSX_45)
    INTERO(CV, 32, 1, 36, Totale, CV_TSX_TOT, u"Campo Visivo temporale sx Totale"_qs)
    INTERO(CV, 32, 2, 36, Totale, CV_BIN_TOT, u"Campo Visivo Binoculare Totale"_qs)
    FLAG(CV2, 6, 1, 6, CV_SUFF)
    FLAG(CV2, 11, 1, 11, CV_INSUFF)
    // Visus.
    FLAG(VIS, 8, 0, 9, VISUS_NORM)
    FLAG(VIS, 21, 0, 22, VISUS_DIF_L)
    FLAG(VIS, 29, 0, 30, VISUS_DIF_I)
    FLAG(VIS, 35, 0, 36, VISUS_DIF_G)
    return m;
}

#undef FLAG
#undef INTERO
#undef NOTA
#undef GRUPPO
#undef ACUITA
#undef VISUS_NOTE
#undef FIGURE
#undef VALUTAZIONI

using E = EtichettaTitmus;

// The labels that the distance and near tests share, in grid g and its side grid g2.
void EtichetteTest(std::vector<E> &e, int g, int g2)
{
    // Labels fill the columns the answer cells leave free. Row 1 has text in 1 to 4, 7 to 10 and
    // 13 to 16, and the ticks of the map sit in 5 to 6, 11 to 12 and 17 to 18. Moving a label
    // therefore means moving the cell beside it in CostruisciMappa as well.
    e.push_back({g, 0, 1, 0, u"1  Visione  Binoculare"_qs});
    e.push_back({g, 1, 1, 4, u"4 cubi"_qs});
    e.push_back({g, 7, 1, 10, u"2 cubi"_qs});
    e.push_back({g, 13, 1, 16, u"3 cubi"_qs});
    // An entry without text still does work: it merges columns 19 to 36 into one blank cell
    // instead of eighteen narrow ones.
    e.push_back({g, 19, 1, 36, {}});
    e.push_back({g, 0, 2, 0, u"    Obiettivo/Figura"_qs});
    e.push_back({g, 0, 3, 0, u"2 Acuita' Binoculare"_qs});
    e.push_back({g, 0, 4, 0, u"3 Occhio dx"_qs});
    e.push_back({g, 0, 5, 0, u"4 Occhio sx"_qs});
    // The acuity targets of these three rows end at column 24, and the rest of the row is merged
    // into a blank.
    for (int r = 3; r <= 5; ++r)
        e.push_back({g, 25, r, 36, {}});
    e.push_back({g, 0, 6, 0, u"    Equivalenti Snellen"_qs});
    const int snellen[] = {200, 150, 100, 85, 70, 50, 40, 30, 25, 20, 15, 10};
    // Each target is two columns wide, so the number in row 2, the key letters in rows 3 to 5 and
    // the Snellen value in row 6 stand under one another. Target 5, i = 4, uses columns 9 and 10
    // and reads 20 over 70.
    for (int i = 0; i < 12; ++i) {
        e.push_back({g, 1 + 2 * i, 2, 2 + 2 * i, QString::number(i + 1)});
        e.push_back({g, 1 + 2 * i, 6, 2 + 2 * i, u"20\n"_qs + QString::number(snellen[i])});
    }
    e.push_back({g, 25, 6, 36, {}});
    e.push_back({g, 0, 7, 0, u"5 Stereopsi"_qs});
    // Target number over its answer. Each label takes the two columns before its tick: i = 8 is
    // written in 33 and 34, and the map puts the tick in 35 and 36.
    const char16_t *stereo[] = {u"1\nB", u"2\nSx", u"3\nB", u"4\nA", u"5\nA", u"6\nSx", u"7\nDx", u"8\nSx", u"9\nDx"};
    for (int i = 0; i < 9; ++i)
        e.push_back({g, 1 + 4 * i, 7, 2 + 4 * i, QString::fromUtf16(stereo[i])});
    e.push_back({g, 0, 8, 0, u"6 Percez. Colori"_qs});
    // The same spacing as the stereopsis row but only six plates, so the last tick ends at column
    // 24 and the remainder is merged as a blank.
    const char16_t *colori[] = {u"A\n12", u"B\n5", u"C\n26", u"D\n6", u"E\n16", u"F"};
    for (int i = 0; i < 6; ++i)
        e.push_back({g, 1 + 4 * i, 8, 2 + 4 * i, QString::fromUtf16(colori[i])});
    e.push_back({g, 25, 8, 36, {}});
    e.push_back({g, 0, 9, 0, u"7 Forie Verticali"_qs});
    // Seven targets at the same step of four columns; the last label is in 25 and 26 and its tick
    // in 27 and 28, which is why the blank starts at 29.
    for (int i = 0; i < 7; ++i)
        e.push_back({g, 1 + 4 * i, 9, 2 + 4 * i, QString::number(i + 1)});
    e.push_back({g, 29, 9, 36, {}});
    e.push_back({g, 0, 10, 0, u"8 Forie Laterali"_qs});
    // The first nine targets get one column each, label on the odd column and tick on the even one
    // after it, ending at 18.
    for (int i = 0; i < 9; ++i)
        e.push_back({g, 1 + 2 * i, 10, 1 + 2 * i, QString::number(i + 1)});
    // Targets 10 to 15 have two-digit numbers and so get two columns plus one for the tick. Number
    // 10 is in 19 and 20 with its tick in 21, and number 15 is in 34 and 35 with its tick in 36,
    // exactly the end of the grid.
    for (int i = 0; i < 6; ++i)
        e.push_back({g, 19 + 3 * i, 10, 20 + 3 * i, QString::number(10 + i)});

    e.push_back({g2, 0, 1, 3, u"buona"_qs});
    e.push_back({g2, 5, 1, 8, u"alterata"_qs});
    // Both eyes, right, left: the order must match VISUS_NOTE, since row 3 + i pairs a caption
    // with the value stored there.
    const QString visus[] = {u"visus 00"_qs, u"visus dx"_qs, u"visus sx"_qs};
    for (int i = 0; i < 3; ++i) {
        e.push_back({g2, 0, 3 + i, 4, visus[i]});
        // The near test's unit label is one column wider, reaching column 9. For that reason its
        // notes start at column 10 in the map, while those of the distance test start at 9.
        if (g == TL)
            e.push_back({g2, 7, 3 + i, 8, u"/10"_qs});
        else
            e.push_back({g2, 7, 3 + i, 9, u"/DW"_qs});
    }
    // From here to row 10 each caption ends one column before its tick, which the map puts in
    // column 4, 9, 14 or 18. The blanks close the rows that have fewer ticks.
    e.push_back({g2, 0, 7, 3, u"buona"_qs});
    e.push_back({g2, 5, 7, 8, u"alterata"_qs});
    e.push_back({g2, 10, 7, 23, {}});
    e.push_back({g2, 0, 8, 3, u"buona"_qs});
    e.push_back({g2, 5, 8, 8, u"suffic."_qs});
    e.push_back({g2, 10, 8, 13, u"insuffic."_qs});
    e.push_back({g2, 15, 8, 17, u"dubbia"_qs});
    e.push_back({g2, 19, 8, 23, {}});
    e.push_back({g2, 0, 9, 3, u"iperf.sx"_qs});
    e.push_back({g2, 5, 9, 8, u"ortof."_qs});
    e.push_back({g2, 10, 9, 13, u"iperf.dx"_qs});
    e.push_back({g2, 15, 9, 23, {}});
    e.push_back({g2, 0, 10, 3, u"esof."_qs});
    e.push_back({g2, 5, 10, 8, u"ortof."_qs});
    e.push_back({g2, 10, 10, 13, u"exof."_qs});
    e.push_back({g2, 15, 10, 23, {}});
}

// The distance and near tests take their common labels from EtichetteTest and add only what
// differs, namely the title and the right end of side row 1. The other grids are written out here
// in full.
std::vector<E> CostruisciEtichette()
{
    std::vector<E> e;
    e.push_back({TL, 0, 0, 36, u"T E S T   D A   L O N T A N O    6.09 m / 20 ft"_qs});
    EtichetteTest(e, TL, TL2);
    e.push_back({TL2, 10, 1, 17, u"ipermetr.+1.00"_qs});
    e.push_back({TL2, 18, 1, 19, u"sì"_qs});
    e.push_back({TL2, 21, 1, 22, u"no"_qs});
    e.push_back({TV, 0, 0, 36, u"T E S T   D A   V I C I N O    35.5 cm / 14 in"_qs});
    EtichetteTest(e, TV, TV2);
    // The near test has no ticks beyond column 9 in this row, so the stretch where the distance
    // test asks about +1.00 is merged into a blank.
    e.push_back({TV2, 10, 1, 23, {}});

    e.push_back({TI, 0, 0, 36, u"T E S T   I N T E R M E D I A"_qs});
    e.push_back({TI, 0, 1, 0, u"    Distanza test"_qs});
    e.push_back({TI, 1, 1, 7, u"INCHES\nCM"_qs});
    // The two arrays run in parallel, inches over centimetres of the same distance. Each label
    // takes three columns and leaves two for the tick: i = 1 gives 22 over 57 in columns 13 to 15,
    // with the tick in 16 and 17.
    const int inches[] = {20, 22, 26, 31, 40}, cm[] = {50, 57, 66, 80, 100};
    for (int i = 0; i < 5; ++i)
        e.push_back({TI, 8 + 5 * i, 1, 10 + 5 * i, u"%1\n%2"_qs.arg(inches[i]).arg(cm[i])});
    e.push_back({TI, 33, 1, 36, {}});
    // This full-width line pushes the following rows down by one, so the acuities of this test
    // start at row 4 and not at row 3, here and in the map.
    e.push_back({TI, 0, 2, 36, u"LA LENTE APPROPRIATA DEVE ESSERE USATE PER I SEGUENTI TESTS"_qs});
    e.push_back({TI, 0, 3, 0, u"    Obiettivo/Figura"_qs});
    for (int i = 0; i < 12; ++i)
        e.push_back({TI, 1 + 2 * i, 3, 2 + 2 * i, QString::number(i + 1)});
    e.push_back({TI, 0, 4, 0, u"2 Acuita' Binoculare"_qs});
    e.push_back({TI, 0, 5, 0, u"3 Occhio dx"_qs});
    e.push_back({TI, 0, 6, 0, u"4 Occhio sx"_qs});
    const QString visus[] = {u"visus 00"_qs, u"visus dx"_qs, u"visus sx"_qs};
    for (int i = 0; i < 3; ++i) {
        // One pass fills a row across both grids: the blank after the acuity targets in the main
        // grid, then the caption and unit around the visus value in the side grid.
        e.push_back({TI, 25, 4 + i, 36, {}});
        e.push_back({TI2, 0, 4 + i, 4, visus[i]});
        e.push_back({TI2, 7, 4 + i, 8, u"/10"_qs});
    }

    e.push_back({CV, 0, 0, 0, u"C A M P O   V I S I V O"_qs});
    // Right and left temporal fields have the same layout and differ only in the first caption.
    // The gaps at 10, 14, 18 and 26 are two columns wide for the ticks, and the total is typed
    // from column 32 on.
    for (int r = 0; r < 2; ++r) {
        e.push_back({CV, 1, r, 7, r == 0 ? u"temporale dx"_qs : u"temporale sx"_qs});
        e.push_back({CV, 8, r, 9, u"85°"_qs});
        e.push_back({CV, 12, r, 13, u"70°"_qs});
        e.push_back({CV, 16, r, 17, u"55°"_qs});
        e.push_back({CV, 20, r, 25, u"Nasale 45°"_qs});
        e.push_back({CV, 28, r, 31, u"Totale"_qs});
    }
    // The third row holds just the binocular total, so the columns before its caption are merged
    // into a blank. The total keeps columns 32 to 36 and lines up with the two above it.
    e.push_back({CV, 1, 2, 21, {}});
    e.push_back({CV, 22, 2, 31, u"Binoculare Totale"_qs});
    // Only row 1 of this side grid is described, because it holds the two ticks, in columns 6 and
    // 11; the window merges the other rows by itself.
    e.push_back({CV2, 0, 1, 1, {}});
    e.push_back({CV2, 2, 1, 5, u"suffic."_qs});
    e.push_back({CV2, 7, 1, 10, u"insuffic."_qs});
    e.push_back({CV2, 12, 1, 23, {}});

    e.push_back({VIS, 0, 0, 0, u"V I S U S"_qs});
    // The captions leave two columns each for the ticks at 8, 21, 29 and 35, the last of which
    // closes the row at 36.
    e.push_back({VIS, 1, 0, 7, u"Visus Normale"_qs});
    e.push_back({VIS, 10, 0, 16, u"Difetto Visus:"_qs});
    e.push_back({VIS, 17, 0, 20, u"Lieve"_qs});
    e.push_back({VIS, 23, 0, 28, u"Import."_qs});
    e.push_back({VIS, 31, 0, 34, u"Grave"_qs});
    return e;
}

} // namespace

// A function-local static is built on the first call, once even if threads race for it, and reused
// afterwards. The vector is const and never grows, so pointers to its elements and positions in it
// stay good for the rest of the run. The cells hold no exam data, only how to reach it.
const std::vector<CellaTitmus> &MappaCelleTitmus()
{
    static const std::vector<CellaTitmus> mappa = CostruisciMappa();
    return mappa;
}

// Built once in the same way. The texts are fixed at that first call, so later changes to the
// program's state do not alter them.
const std::vector<EtichettaTitmus> &EtichetteTitmus()
{
    static const std::vector<EtichettaTitmus> etichette = CostruisciEtichette();
    return etichette;
}

} // namespace vorkan::instruments
