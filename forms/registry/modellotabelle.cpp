/*
 * Presents table entries as a read-only grid: a few fixed columns, then one yes/no column for each
 * examination flag. Riempi copies the records into Riga values through leggi and sorts them by
 * kind name, so the views never touch the records afterwards. data serves the shown text through
 * testo and the raw codes under Qt::UserRole. Single rows can later be replaced or removed in
 * place without a new sort.
 */
#include "forms/registry/modellotabelle.h"

#include "core/base/costanti.h"
#include "core/codes/tabelle.h"

#include <QFont>

#include <algorithm>

namespace vorkan::forms {

namespace {

using F = core::FlagEsame;

// Pairs a column heading with the flag it shows, so that the two cannot drift apart.
struct ColonnaFlag {
    const char16_t *intestazione;
    F flag;
};
// The order here is the column order and also the order of Riga's flag array: leggi, testo and
// headerData all use the same index. Moving a line moves heading and values together.
const std::array<ColonnaFlag, ModelloTabelle::NumeroFlagMostrati> kFlag = {{
    {u"Titmus", F::TITMUS},
    {u"Test Drog.1 Liv.", F::TEST_DROGHE},
    {u"Vis.Spec.Droghe", F::VISMED_DROGHE},
    {u"Audit", F::AUDIT},
    {u"Audit-C", F::AUDITC},
    {u"Dis.Nasali", F::QUEST_DIST_NASALI},
    {u"Test Droghe", F::ALL3B_TEST_DROGHE},
    {u"Test Alcol", F::ALL3B_TEST_ALCOL},
    {u"Visiotest", F::VISIOTEST},
    {u"Ques.VDT", F::QUEST_VDT},
    {u"Rachide", F::RACHIDE},
    {u"Arti Sup.", F::ARTI_SUPERIORI},
    {u"Ques.AGE", F::QUEST_AGE},
    {u"Vestib.", F::VESTIBOLARE},
    {u"Ques.LN", F::QUELAVNOT},
    {u"Audio", F::AUDIO},
    {u"Ques.MS", F::QUEMUSSCH},
    {u"Ecg", F::ECG},
    {u"Mat.West", F::MATWES},
    {u"Sonno-OSAS", F::SONNO_OSAS},
    {u"Rie.Trasf.", F::RIE_TRA},
    {u"CECA", F::CECA},
}};

// Headings of the columns before the flags. Their order must match the cases in testo and data.
const std::array<const char16_t *, ModelloTabelle::PrimaColonnaEsame> kIntestazioni = {
    u"Tipo tabella", u"Descrizione", u"Visib.", u"Ris. all.3B", u"Rischi D.89/99"};

// The kinds' names, made once: the sort of a large grid compares them often.
const QString &nomeTipo(int tipo)
{
    // Filled on the first call and then only read, which lets the function return references
    // instead of building a string for each comparison.
    static const std::array<QString, 81> nomi = [] {
        std::array<QString, 81> n;
        for (size_t i = 0; i < n.size(); ++i)
            n[i] = core::NomeTipoTabella(int(i));
        return n;
    }();
    static const QString nessuno;
    // Valid kinds run from 0 to 80. Any other number gets the empty name, which sorts ahead of
    // every non-empty one.
    return tipo >= 0 && tipo < int(nomi.size()) ? nomi[size_t(tipo)] : nessuno;
}

QString siNo(bool valore) { return valore ? u"Sì"_qs : u"No"_qs; }

// Linear search by code; a code not in the table gives an empty text, so the cell stays blank.
template<class T, size_t N> QString testoRischio(const std::array<T, N> &rischi, int codice)
{
    for (const T &r : rischi)
        if (r.Codice == codice)
            return QString::fromUtf16(r.Testo);
    return {};
}

} // namespace

ModelloTabelle::ModelloTabelle(bool conCodice, QObject *parent)
    : QAbstractTableModel(parent)
    , m_conCodice(conCodice)
{ }

// A valid parent has no children, as Qt expects of a flat table model.
int ModelloTabelle::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_righe.size()); }
int ModelloTabelle::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : NumeroColonne; }

QString ModelloTabelle::testo(const Riga &r, int colonna) const
{
    switch (colonna) {
    case 0:
        return nomeTipo(r.tipo);
    case 1:
        return m_conCodice ? r.descrizione + u" (Cod."_qs + QString::number(r.codice) + u')' : r.descrizione;
    case 2:
        return siNo(r.visibile);
    case 3:
        return testoRischio(core::RischiAllegato3B, r.rischioA3B);
    case ColonnaRischiRsm:
        return testoRischio(core::RischiRsm, r.rischioRsm);
    default:
        // Flags are shown for examinations only, other kinds get a blank cell rather than a "No".
        // Column PrimaColonnaEsame + 2 reads flag 2, the one headed "Vis.Spec.Droghe".
        return r.esame ? siNo(r.flag[size_t(colonna - PrimaColonnaEsame)]) : QString();
    }
}

QVariant ModelloTabelle::data(const QModelIndex &indice, int ruolo) const
{
    if (!indice.isValid() || indice.row() >= int(m_righe.size()))
        return {};
    const Riga &r = m_righe[indice.row()];
    switch (ruolo) {
    case Qt::DisplayRole:
        return testo(r, indice.column());
    // Gives the unformatted values, so callers need not parse the shown text. Flag columns have
    // none and return an empty variant.
    case Qt::UserRole:
        switch (indice.column()) {
        case 0:
            return r.tipo;
        case 1:
            return r.codice;
        case 2:
            return int(r.visibile);
        case 3:
            return r.rischioA3B;
        case ColonnaRischiRsm:
            return r.rischioRsm;
        default:
            return {};
        }
    case Qt::FontRole:
        // Only the description column is drawn in bold.
        if (indice.column() == 1) {
            QFont grassetto;
            grassetto.setBold(true);
            return grassetto;
        }
        return {};
    default:
        return {};
    }
}

QVariant ModelloTabelle::headerData(int sezione, Qt::Orientation orientamento, int ruolo) const
{
    // Row headers, other roles and sections out of range go to the base class, so the array
    // lookups below stay within bounds.
    if (orientamento != Qt::Horizontal || ruolo != Qt::DisplayRole || sezione < 0 || sezione >= NumeroColonne)
        return QAbstractTableModel::headerData(sezione, orientamento, ruolo);
    return QString::fromUtf16(sezione < PrimaColonnaEsame ? kIntestazioni[size_t(sezione)]
                                                          : kFlag[size_t(sezione - PrimaColonnaEsame)].intestazione);
}

// Copies everything the grid shows out of the record. A field added to Riga must be filled here to
// reach both Riempi and ScriviRigaTabella.
ModelloTabelle::Riga ModelloTabelle::leggi(const core::TR_Tabelle &voce) const
{
    Riga r;
    r.tipo = voce.GetTipoTabella();
    r.codice = voce.GetCODICE();
    r.descrizione = voce.GetDESCRIZ();
    r.visibile = voce.GetVISIBILE();
    r.rischioA3B = voce.GetCOD_RIS_A3B09();
    r.rischioRsm = voce.GetCOD_RIS_89_99();
    r.esame = r.tipo == int(core::TipoTabella::Esame);
    for (size_t i = 0; i < kFlag.size(); ++i)
        r.flag[i] = voce.GetFlag(kFlag[i].flag);
    return r;
}

void ModelloTabelle::Riempi(const QList<const core::TR_Tabelle *> &voci)
{
    // The reset must enclose both the refill and the sort, as views drop their indexes and
    // selection and read again at endResetModel.
    beginResetModel();
    m_righe.clear();
    m_righe.reserve(voci.size());
    for (const core::TR_Tabelle *v : voci)
        m_righe.append(leggi(*v));
    // Orders by the kind's name, not its number. The sort is stable, so entries of one kind keep
    // the order in which voci listed them.
    std::stable_sort(m_righe.begin(), m_righe.end(),
                     [](const Riga &a, const Riga &b) { return nomeTipo(a.tipo) < nomeTipo(b.tipo); });
    endResetModel();
}

void ModelloTabelle::ScriviRigaTabella(int riga, const core::TR_Tabelle &voce)
{
    if (riga < 0 || riga >= int(m_righe.size()))
        return;
    // The row keeps its place even if the entry's kind has changed, because the grid is not sorted
    // again. The signal covers the whole row, since any column may differ.
    m_righe[riga] = leggi(voce);
    emit dataChanged(index(riga, 0), index(riga, NumeroColonne - 1));
}

void ModelloTabelle::RimuoviRiga(int riga)
{
    if (riga < 0 || riga >= int(m_righe.size()))
        return;
    // Qt requires the announcement before the data changes and the closing call after it,
    // otherwise the views' indexes no longer match the rows.
    beginRemoveRows({}, riga, riga);
    m_righe.removeAt(riga);
    endRemoveRows();
}

} // namespace vorkan::forms
