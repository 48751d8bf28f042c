/*
 * Builds the entries of several pick lists, runs them through SelezionaVoce or SelezionaSpunte and
 * turns the choice back into the caller's terms. Where the text alone is not the result, an entry
 * carries a number in oggetto: an index into the source array or the kind's own number. Sorting or
 * filtering the rows therefore does not lose which element was meant. Outputs are written only on
 * Confermato.
 */
#include "core/ui/selezionaelenchi.h"

#include "core/base/codici.h"
#include "core/base/costanti.h"
#include "core/files/impostazioni.h"
#include "core/ui/f_seleziona.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/selezionavoci.h"

#include <QFileInfo>

#include <algorithm>

namespace vorkan::core {

namespace {

using SeVuoto = SceltaSpunte::SeVuoto;

// Gives back the number stored in the chosen entry, not its row, so callers may skip or sort
// elements before passing voci.
EsitoDialogo indiceDaElenco(quint8 modalita, const QString &titolo, const QList<VoceElenco> &voci, int &indice)
{
    SceltaElenco s;
    s.modalita = modalita;
    s.titolo = titolo;
    VoceElenco voce;
    const EsitoDialogo esito = SelezionaVoce(s, voci, voce);
    if (esito == EsitoDialogo::Confermato)
        indice = voce.oggetto.toInt();
    return esito;
}

// Compares character codes without regard to case, not by locale, so an accented letter sorts
// after z. The sort is stable: texts that differ only in case keep the order in which they were
// added.
void ordina(QList<VoceElenco> &voci)
{
    std::stable_sort(voci.begin(), voci.end(), [](const VoceElenco &a, const VoceElenco &b) {
        return a.testo.compare(b.testo, Qt::CaseInsensitive) < 0;
    });
}

// oggi offers "Seleziona documenti di oggi" beside the multiple choice.
EsitoDialogo documenti(const QString &titolo, QStringList &percorsi, bool singolo, bool oggi)
{
    QList<VoceElenco> voci;
    // Only the file name is shown, so equal names from different folders look alike in the list;
    // the index still tells their paths apart.
    for (qsizetype i = 0; i < percorsi.size(); ++i)
        voci.append({QFileInfo(percorsi[i]).fileName(), int(i)});
    SceltaSpunte s;
    s.modalita = 29;
    s.titolo = titolo;
    s.etichetta = u"Documenti"_qs;
    s.sceltaSingola = singolo;
    if (!singolo && oggi)
        s.prepara = [](TF_Seleziona &d) { d.ui.MLChB_SelezionaDocumentiDiOggi->show(); };
    const EsitoSpunte r = SelezionaSpunte(s, voci);
    if (r.esito == EsitoDialogo::Confermato) {
        // Collected in a separate list because the indices refer to percorsi as it was passed in,
        // and changing it inside the loop would shift them. With paths a, b, c and the first and
        // third ticked, the indices 0 and 2 give a and c.
        QStringList spuntati;
        for (const VoceElenco &v : r.spuntate)
            spuntati.append(percorsi[v.oggetto.toInt()]);
        percorsi = spuntati;
    }
    return r.esito;
}

} // namespace

EsitoDialogo SelezionaTipoScadenza(const QString &titolo, int &indice)
{
    QList<VoceElenco> voci;
    // Element 0 is not offered. The stored index is the position in TipiScadenza, so the first row
    // yields 1.
    for (size_t i = 1; i < TipiScadenza.size(); ++i)
        voci.append({QString::fromUtf16(TipiScadenza[i]), int(i)});
    return indiceDaElenco(5, titolo, voci, indice);
}

EsitoDialogo SelezionaTipoStatistica(const QString &titolo, int &indice)
{
    // The last kind counts the visits of each doctor.
    const size_t tipi = InstallazionePiuDottori() ? TipiStatistica.size() : TipiStatistica.size() - 1;
    QList<VoceElenco> voci;
    // The index is stored before ordina moves the rows, so indice is the position in
    // TipiStatistica whatever row the kind ends up in.
    for (size_t i = 0; i < tipi; ++i)
        voci.append({QString::fromUtf16(TipiStatistica[i]), int(i)});
    ordina(voci);
    return indiceDaElenco(6, titolo, voci, indice);
}

EsitoDialogo SelezionaDocumenti(const QString &titolo, QStringList &percorsi)
{
    return documenti(titolo, percorsi, false, true);
}

EsitoDialogo SelezionaDocumentoSingolo(const QString &titolo, QStringList &percorsi)
{
    return documenti(titolo, percorsi, true, false);
}

EsitoDialogo SelezionaFileDaElenco(const QString &titolo, QStringList &percorsi)
{
    return documenti(titolo, percorsi, false, false);
}

EsitoDialogo SelezionaDaElenco(const QString &titolo, const QList<VoceElenco> &voci, QList<VoceElenco> &scelte)
{
    SceltaSpunte s;
    s.modalita = 40;
    s.titolo = titolo;
    s.etichetta = titolo;
    s.seVuoto = SeVuoto::Conferma;
    const EsitoSpunte r = SelezionaSpunte(s, voci);
    // Added after whatever scelte already holds, without clearing it; a caller that wants this
    // choice alone passes an empty list.
    if (r.esito == EsitoDialogo::Confermato)
        scelte.append(r.spuntate);
    return r.esito;
}

EsitoDialogo SelezionaTabellaBase(const QString &titolo, bool ristretta, int &tipo)
{
    // The kinds the table editors of the forms offer.
    static constexpr int ristrette[] = {2, 3, 7, 10, 11, 21, 24, 27, 32, 33, 43, 45, 46, 47, 53, 57, 60, 68};
    QList<VoceElenco> voci;
    // Kinds are numbered from 1 up to EsamiUrineSangue, so a kind numbered after it is offered
    // only if this bound moves. With ristretta, 2 and 3 pass while 4 is skipped.
    for (int t = 1; t <= int(TipoTabella::EsamiUrineSangue); ++t) {
        if (!ristretta || std::ranges::find(ristrette, t) != std::end(ristrette))
            voci.append({NomeTipoTabella(t), t});
    }
    ordina(voci);
    SceltaSpunte s;
    s.modalita = 41;
    s.titolo = titolo;
    s.etichetta = u"Tabelle base"_qs;
    s.seVuoto = SeVuoto::Conferma;
    const EsitoSpunte r = SelezionaSpunte(s, voci);
    // An empty confirmed result gives 0, a number no entry carries because the kinds start at 1.
    if (r.esito == EsitoDialogo::Confermato)
        tipo = r.spuntate.isEmpty() ? 0 : r.spuntate.first().oggetto.toInt();
    return r.esito;
}

EsitoDialogo SelezionaModelliRichiesta(const QString &titolo, QStringList &modelli, bool sceltaSingola)
{
    static constexpr const char16_t *nomi[] = {
        u"richiesta impegnativa A.doc",
        u"richiesta impegnativa 427.doc",
        u"richiesta impegnativa dosaggio MPR.doc",
        u"richiesta impegnativa dosaggio titolo HBV.doc",
        u"richiesta impegnativa esami periodica.doc",
        u"richiesta richiamo vaccinazione HBV.doc",
    };
    QList<VoceElenco> voci;
    // The file name is itself the result, so oggetto stays empty.
    for (const char16_t *n : nomi)
        voci.append({QString::fromUtf16(n), {}});
    SceltaSpunte s;
    s.modalita = 44;
    s.titolo = titolo;
    s.sceltaSingola = sceltaSingola;
    const EsitoSpunte r = SelezionaSpunte(s, voci);
    if (r.esito == EsitoDialogo::Confermato) {
        // Cleared only once the choice is confirmed; doing it earlier would lose the caller's
        // names on a cancel.
        modelli.clear();
        for (const VoceElenco &v : r.spuntate)
            modelli.append(v.testo);
    }
    return r.esito;
}

EsitoDialogo SelezionaProfiliEsami(const QString &titolo, QList<int> &indici, bool sceltaSingola, int filtro)
{
    QList<VoceElenco> voci;
    for (size_t i = 0; i < DocumentiRichiestaEsami.size(); ++i) {
        const TTipoDocMorvella &d = DocumentiRichiestaEsami[i];
        // A filtro other than 0, 1 or 2 satisfies none of the three tests and leaves the list
        // empty.
        if (filtro == 0 || (filtro == 1 && d.ProfiloEsami) || (filtro == 2 && !d.ProfiloEsami))
            voci.append({QString::fromUtf16(d.Descrizione), int(i)});
    }
    SceltaSpunte s;
    s.modalita = 44;
    s.titolo = titolo;
    s.sceltaSingola = sceltaSingola;
    // Set here because the filter can leave one document; the request letters are a fixed list of
    // six and do without it.
    s.automaticoSuUna = true;
    const EsitoSpunte r = SelezionaSpunte(s, voci);
    if (r.esito == EsitoDialogo::Confermato) {
        indici.clear();
        // The index counts the documents the filter skipped: if elements 0 and 1 are left out, the
        // first row yields 2.
        for (const VoceElenco &v : r.spuntate)
            indici.append(v.oggetto.toInt());
    }
    return r.esito;
}

} // namespace vorkan::core
