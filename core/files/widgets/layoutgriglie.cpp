/*
 * Turns a header's column widths, order and visibility into one line of text and back, and keeps
 * that text in one small file per grid. Saving goes from the header through GetStatoColonne to the
 * file. Loading reads the line back and has Leggi check the whole text before ApplicaStatoColonne
 * makes its first change, so a refused text leaves its grid as it was.
 */
#include "core/files/widgets/layoutgriglie.h"

#include "core/base/notificatore.h"
#include "core/files/cartelle.h"
#include "core/files/registro.h"

#include <QFile>
#include <QHeaderView>
#include <QSaveFile>
#include <QTableView>

#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

namespace vorkan::core {

namespace {

// Once Leggi returns it, each list has colonne entries indexed by logical column, and posizioni
// holds every number from 0 to colonne - 1 exactly once.
struct Layout {
    int colonne = 0;
    std::vector<int> larghezze;
    std::vector<int> posizioni;
    std::vector<bool> visibili;
};

// All or nothing: exactly attesi whole numbers, none negative. "80,x,80" fails on the x, and
// "80,80" fails when three are expected.
std::optional<std::vector<int>> Interi(const QString &lista, int attesi)
{
    const QStringList parti = lista.split(u',');
    if (parti.size() != attesi)
        return std::nullopt;
    std::vector<int> v;
    for (const QString &p : parti) {
        bool ok = false;
        const int n = p.toInt(&ok);
        if (!ok || n < 0)
            return std::nullopt;
        v.push_back(n);
    }
    return v;
}

std::optional<Layout> Leggi(const QString &stato)
{
    const QStringList parti = stato.split(u'#');
    Layout l;
    l.colonne = GetNumeroColonneLayout(stato);
    if (parti.size() != 4 || l.colonne <= 0)
        return std::nullopt;
    const auto larghezze = Interi(parti.at(1), l.colonne);
    const auto posizioni = Interi(parti.at(2), l.colonne);
    const auto visibili = Interi(parti.at(3), l.colonne);
    if (!larghezze || !posizioni || !visibili)
        return std::nullopt;
    // Sorted, the positions must read 0, 1, 2 and so on. "0,0,2" stays 0,0,2 and differs from
    // 0,1,2, so duplicates and gaps are both refused.
    std::vector<int> ordinate = *posizioni;
    std::sort(ordinate.begin(), ordinate.end());
    std::vector<int> attese(size_t(l.colonne));
    std::iota(attese.begin(), attese.end(), 0);
    if (ordinate != attese || std::any_of(visibili->begin(), visibili->end(), [](int v) { return v > 1; }))
        return std::nullopt;
    l.larghezze = *larghezze;
    l.posizioni = *posizioni;
    for (int v : *visibili)
        l.visibili.push_back(v == 1);
    return l;
}

const QString kSezione = u"[GRID]"_qs;
const QString kChiave = u"SETTINGS="_qs;

// The name is appended without a separator, so the folder has to end with one. Without a folder
// the result is empty, which the reader and the writer both take as nothing to do.
QString FileGriglia(const QString &nome)
{
    const QString c = GetCartellaUtenteApplicazione();
    return c.isEmpty() ? QString() : c + nome;
}

// [GRID] SETTINGS of the file; empty when the file, the section or the key is missing.
QString LeggiImpostazioneGriglia(const QString &file)
{
    QFile f(file);
    if (file.isEmpty() || !f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    bool inSezione = false;
    while (!f.atEnd()) {
        const QString riga = QString::fromUtf8(f.readLine()).trimmed();
        // Every heading switches the flag on or off, so a SETTINGS line under another section is
        // passed over.
        if (riga.startsWith(u'['))
            inSezione = riga.compare(kSezione, Qt::CaseInsensitive) == 0;
        else if (inSezione && riga.startsWith(kChiave, Qt::CaseInsensitive))
            return riga.mid(kChiave.size());
    }
    return {};
}

void ScriviImpostazioneGriglia(const QString &file, const QString &stato)
{
    if (file.isEmpty())
        return;
    // Column widths are a convenience: a file that cannot be written is logged, not shown.
    QSaveFile f(file);
    // QSaveFile replaces the old file only on commit, so a failed write leaves the previous layout
    // in place. The file is written whole: anything else it held is gone.
    if (!f.open(QIODevice::WriteOnly) || f.write((kSezione + u"\r\n"_qs + kChiave + stato + u"\r\n"_qs).toUtf8()) < 0
        || !f.commit())
        qCWarning(registroFile).noquote() << "Larghezze delle colonne non salvate in" << file << ":" << f.errorString();
}

} // namespace

int GetNumeroColonneLayout(const QString &stato)
{
    const qsizetype i = stato.indexOf(u'#');
    if (i < 0)
        return 0;
    bool ok = false;
    // A negative count is returned as it stands: "-2#" gives -2, which Leggi then refuses.
    const int n = stato.left(i).toInt(&ok);
    return ok ? n : 0;
}

QString GetStatoColonne(const QHeaderView *intestazione)
{
    const int n = intestazione->count();
    QStringList larghezze, posizioni, visibili;
    for (int i = 0; i < n; ++i) {
        // QHeaderView gives a hidden section size 0, so a hidden column is stored with width 0.
        larghezze.append(QString::number(intestazione->sectionSize(i)));
        posizioni.append(QString::number(intestazione->visualIndex(i)));
        visibili.append(intestazione->isSectionHidden(i) ? u"0"_qs : u"1"_qs);
    }
    return QString::number(n) + u'#' + larghezze.join(u',') + u'#' + posizioni.join(u',') + u'#' + visibili.join(u',');
}

bool ApplicaStatoColonne(QHeaderView *intestazione, const QString &stato)
{
    const std::optional<Layout> l = Leggi(stato);
    if (!l)
        return false;
    // The saved and the present column counts may differ. With 12 saved and 13 present, the last
    // column keeps its width and visibility.
    const int n = std::min(l->colonne, intestazione->count());
    std::vector<int> ordine(static_cast<size_t>(n));
    std::iota(ordine.begin(), ordine.end(), 0);
    std::stable_sort(ordine.begin(), ordine.end(),
                     [&](int a, int b) { return l->posizioni[size_t(a)] < l->posizioni[size_t(b)]; });
    // Fills the places from left to right. Positions 1,2,3,0 give the order 3,0,1,2, so column 3
    // goes to place 0 first. The column for place k is never left of k, so the places already
    // filled stay put.
    for (int k = 0; k < n; ++k)
        intestazione->moveSection(intestazione->visualIndex(ordine[size_t(k)]), k);
    for (int i = 0; i < n; ++i) {
        intestazione->setSectionHidden(i, !l->visibili[size_t(i)]);
        // Width 0 comes from a hidden column; skipping it keeps the width the grid already has.
        if (l->larghezze[size_t(i)] > 0)
            intestazione->resizeSection(i, l->larghezze[size_t(i)]);
    }
    return true;
}

void SalvaLarghezzaColonne(const QTableView *aziende, const QTableView *reparti, const QTableView *dipendenti,
                           const QTableView *esami)
{
    const std::pair<const QTableView *, const char16_t *> griglie[] = {{aziende, u"GrigliaAziende.ini"},
                                                                       {reparti, u"GrigliaReparti.ini"},
                                                                       {dipendenti, u"GrigliaDipendenti.ini"},
                                                                       {esami, u"GrigliaEsami.ini"}};
    for (const auto &[griglia, nome] : griglie) {
        // A null grid is skipped and its file stays untouched.
        if (griglia)
            ScriviImpostazioneGriglia(FileGriglia(QString::fromUtf16(nome)),
                                      GetStatoColonne(griglia->horizontalHeader()));
    }
}

bool CaricaLarghezzaColonne(QTableView *aziende, QTableView *reparti, QTableView *dipendenti, QTableView *esami)
{
    // The order counts: the loop below recognises the employees' grid by its index 2.
    const std::pair<QTableView *, const char16_t *> griglie[] = {{aziende, u"GrigliaAziende.ini"},
                                                                 {reparti, u"GrigliaReparti.ini"},
                                                                 {dipendenti, u"GrigliaDipendenti.ini"},
                                                                 {esami, u"GrigliaEsami.ini"}};
    bool applicato = false;
    for (int i = 0; i < 4; ++i) {
        const auto &[griglia, nome] = griglie[i];
        if (!griglia)
            continue;
        const QString stato = LeggiImpostazioneGriglia(FileGriglia(QString::fromUtf16(nome)));
        if (stato.isEmpty())
            continue;
        // A saved employees layout is kept only while the grid has the same columns.
        if (i == 2 && GetNumeroColonneLayout(stato) != griglia->horizontalHeader()->count())
            continue;
        // The first refused layout ends the loading: grids before it keep what they were given,
        // those after it are not read, and the result tells whether an earlier one was applied.
        if (!ApplicaStatoColonne(griglia->horizontalHeader(), stato)) {
            MostraMessaggio(u"Problemi nel caricamento della larghezza della colonne griglia.\r\n"
                            " Saranno impostate le larghezze standard."_qs,
                            {mbOk}, TipoMessaggio::Informazioni);
            return applicato;
        }
        applicato = true;
    }
    return applicato;
}

} // namespace vorkan::core
