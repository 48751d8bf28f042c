/*
 * Fills combos and check lists from database tables. Most fillers wrap the control in Elenco,
 * empty it and pass the loaded rows through aggiungiRighe, where a callback chooses which of them
 * become items. Sites go another way: they are first gathered as pairs of text and code, so that
 * they can be sorted, or handed out without a control. Once a control is accepted it is emptied
 * whether the load succeeded or not, so a failure leaves nothing of an earlier fill.
 */
#include "records/company/widgets/caricacomponente.h"

#include "core/identity/ricerche.h"
#include "records/company/azienda.h"
#include "records/company/cancerogeni.h"
#include "records/company/dottore.h"
#include "records/company/enti.h"
#include "records/company/reparto.h"
#include "records/company/stabilimento.h"

#include <QComboBox>
#include <QListWidget>

#include <algorithm>
#include <type_traits>

namespace vorkan::records {

using core::Esito;

namespace {

// The control being filled: a combo or a check list, nothing else.
class Elenco
{
public:
    // At most one of the two pointers is set. qobject_cast gives nullptr for a null control as
    // well, so Valido() refuses it like any widget of another kind.
    explicit Elenco(QWidget *controllo)
        : m_controllo(controllo)
        , m_combo(qobject_cast<QComboBox *>(controllo))
        , m_lista(m_combo ? nullptr : qobject_cast<QListWidget *>(controllo))
    { }

    bool Valido() const { return m_combo || m_lista; }
    bool IsCombo() const { return m_combo; }
    // Also reached with a null control, whose name is then left blank in the message.
    Esito NonGestito(const QString &classe) const
    {
        return Esito::fallito(u"Il tipo di Componente "_qs + (m_controllo ? m_controllo->objectName() : QString())
                              + u" non è stato gestito nella classe base "_qs + classe
                              + u" nel metodo di Caricameno."_qs);
    }
    // Needs Valido(): with neither pointer set, the else branch would go through a null m_lista.
    void Svuota()
    {
        if (m_combo)
            m_combo->clear();
        else
            m_lista->clear();
    }
    void Aggiungi(const QString &testo, const QVariant &dato = {})
    {
        if (m_combo) {
            m_combo->addItem(testo, dato);
            return;
        }
        // Constructed with the list as parent, the item appends itself and belongs to the list, so
        // neither addItem() nor delete follows.
        auto *item = new QListWidgetItem(testo, m_lista);
        item->setData(Qt::UserRole, dato);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The flag alone shows no check box: the view draws one only when the item has a check
        // state.
        item->setCheckState(Qt::Unchecked);
    }

private:
    QWidget *m_controllo;
    QComboBox *m_combo;
    QListWidget *m_lista;
};

// One item per loaded row that voce takes (voce adds it); a failed load, not one that
// found nothing, fails with the list's error.
template<class L, class F> Esito aggiungiRighe(const L &lista, bool caricata, const QString &tabella, F voce)
{
    if (!caricata) {
        // A false load without an error text is one that found no rows: it counts as success and
        // adds nothing.
        if (lista.GetUltimoErrore().isEmpty())
            return Esito::riuscito();
        return Esito::fallito(u"Impossibile leggere la tabella "_qs + tabella + u'.', lista.GetUltimoErrore());
    }
    for (int i = 0; i < lista.Conta(); ++i)
        voce(*lista.Elemento(i));
    return Esito::riuscito();
}

// The pick lists of companies, sites and departments: an empty item, then each named
// row but the one to leave out, with its code.
template<class L, class Nome, class Codice>
Esito popolaCombo(QComboBox *combo, const QString &classe, const L &lista, bool caricata, int escludi, Nome nome,
                  Codice codice)
{
    Elenco elenco(combo);
    // A QComboBox pointer fails this test only when it is null.
    if (!elenco.Valido())
        return elenco.NonGestito(classe);
    elenco.Svuota();
    // Added before the outcome of the load is looked at, so a failed load still leaves this one
    // item.
    elenco.Aggiungi(QString());
    using R = std::remove_pointer_t<decltype(lista.Elemento(0))>;
    return aggiungiRighe(lista, caricata, QString::fromUtf16(R::Tabella), [&](const R &r) {
        // With escludi 4 the row of code 4 is skipped; 0 drops nothing unless a row really has
        // code 0.
        if (!(r.*nome)().isEmpty() && (r.*codice)() != escludi)
            elenco.Aggiungi((r.*nome)(), (r.*codice)());
    });
}

} // namespace

Esito PopolaCombo(TRL_Azienda &lista, QComboBox *combo, int codiceDaEscludere, bool soloAttive)
{
    core::TFiltroAzienda filtro;
    // false does not ask for the inactive companies alone: it leaves the filter open, and both
    // kinds come.
    filtro.SetATTIVA(soloAttive);
    const bool caricata = lista.Carica(filtro, false, false);
    return popolaCombo(combo, u"TRL_Azienda"_qs, lista, caricata, codiceDaEscludere, &TR_Azienda::GetNOM_AZI,
                       &TR_Azienda::GetCOD_AZI);
}

Esito RiempiComboAziendeUtente(QComboBox *combo, const QString &utente, bool soloAttive, core::Database *db)
{
    const std::optional<core::AziendeUtente> aziende = core::AziendeAccessibiliUtente(utente, db);
    TRL_Azienda lista(db);
    const Esito esito = PopolaCombo(lista, combo, 0, soloAttive);
    // Runs backwards because removeItem() moves the later items down by one, and stops before 0 to
    // spare the empty item. When aziende holds no value, every company is removed.
    for (int i = combo->count() - 1; i > 0; --i)
        if (!aziende || !aziende->contiene(combo->itemData(i).toLongLong()))
            combo->removeItem(i);
    return esito;
}

namespace {

Esito elencaStabilimenti(TRL_Azi_Stabilimento &lista, int codiceAzienda, const OpzioniStabilimenti &opzioni,
                         QList<core::VoceElenco> &voci)
{
    voci.clear();
    // Returns before any load, so with zeroPerTutte off code 0 succeeds even on a database that
    // cannot be read.
    if (codiceAzienda == 0 && !opzioni.zeroPerTutte)
        return Esito::riuscito();
    core::TFiltroAziendaStabilimento filtro;
    filtro.SetCOD_AZI(codiceAzienda);
    const bool caricata = lista.Carica(filtro, false);
    QList<std::pair<QString, int>> siti;
    const Esito esito = aggiungiRighe(
        lista, caricata, QString::fromUtf16(TR_Azi_Stabilimento::Tabella), [&](const TR_Azi_Stabilimento &s) {
            if ((opzioni.soloConNome && s.GetDES_STA().isEmpty())
                || (opzioni.escludi != 0 && s.GetCOD_STA() == opzioni.escludi))
                return;
            siti.append({opzioni.descrizioneCompleta ? s.GetDescrizioneCompleta() : s.GetDES_STA(), s.GetCOD_STA()});
        });
    // Only the message changes; the list's error stays in the details. With either wording voci is
    // left empty, since a failed load adds nothing to siti.
    if (!esito && opzioni.errore == OpzioniStabilimenti::Errore::Lettura)
        return Esito::fallito(u"Errore durante la lettura dei dati."_qs, esito.dettagli);
    // Pairs compare by text and then by code. QString compares by character value, not by the
    // database's collation, so a capital Z comes before a small a.
    if (opzioni.perTesto)
        std::sort(siti.begin(), siti.end());
    for (const auto &[testo, codice] : siti)
        voci.append({testo, codice});
    return esito;
}

} // namespace

Esito ElencaStabilimenti(int codiceAzienda, const OpzioniStabilimenti &opzioni, QList<core::VoceElenco> &voci,
                         core::Database *db)
{
    TRL_Azi_Stabilimento lista(db);
    return elencaStabilimenti(lista, codiceAzienda, opzioni, voci);
}

Esito PopolaCombo(TRL_Azi_Stabilimento &lista, QComboBox *combo, int codiceAzienda, PrimaVoceStabilimenti prima,
                  const OpzioniStabilimenti &opzioni)
{
    // The combo is used directly, without Elenco's check, so it must not be null here.
    combo->clear();
    // toInt() gives 0 for both kinds of data; only isValid() or a comparison of the data itself
    // tells an invalid QVariant from one holding 0.
    if (prima != PrimaVoceStabilimenti::Nessuna)
        combo->addItem(QString(), prima == PrimaVoceStabilimenti::VuotaZero ? QVariant(0) : QVariant());
    QList<core::VoceElenco> voci;
    const Esito esito = elencaStabilimenti(lista, codiceAzienda, opzioni, voci);
    for (const core::VoceElenco &v : voci)
        combo->addItem(v.testo, v.oggetto);
    return esito;
}

namespace {

Esito popolaComboReparti(TRL_Reparto &lista, QComboBox *combo, const core::TFiltroReparto &filtro, int escludi)
{
    const bool caricata = lista.Carica(filtro, false);
    return popolaCombo(combo, u"TRL_Reparto"_qs, lista, caricata, escludi, &TR_Reparto::GetDES_REP,
                       &TR_Reparto::GetCOD_REP);
}

} // namespace

Esito PopolaCombo(TRL_Reparto &lista, QComboBox *combo, int codiceAzienda, int codiceStabilimento,
                  int codiceRepartoDaEscludere)
{
    core::TFiltroReparto filtro;
    filtro.SetCOD_AZI(codiceAzienda);
    filtro.SetCOD_STA(codiceStabilimento);
    return popolaComboReparti(lista, combo, filtro, codiceRepartoDaEscludere);
}

Esito PopolaComboStabilimenti(TRL_Reparto &lista, QComboBox *combo, int codiceAzienda, const QList<int> &stabilimenti,
                              int codiceRepartoDaEscludere)
{
    core::TFiltroReparto filtro;
    filtro.SetCOD_AZI(codiceAzienda);
    filtro.SetListaCOD_STA(stabilimenti);
    return popolaComboReparti(lista, combo, filtro, codiceRepartoDaEscludere);
}

Esito CaricaComponenteDottori(QWidget *controllo, core::Database *db)
{
    Elenco elenco(controllo);
    if (!elenco.Valido())
        return elenco.NonGestito(u"TR_Dottori"_qs);
    elenco.Svuota();
    TRL_Dottori lista(db);
    // Has to run before the empty item is added, because its outcome decides whether a combo gets
    // one. CaricaComponenteEnti adds that item first, whatever the load gives.
    const bool caricata = lista.Carica(core::TFiltroDottori(), u"NOM_DOT"_qs, false);
    // An empty table leaves even a combo without items.
    if (caricata && elenco.IsCombo())
        elenco.Aggiungi(QString());
    return aggiungiRighe(lista, caricata, QString::fromUtf16(TR_Dottore::Tabella), [&](const TR_Dottore &d) {
        if (!d.GetNOM_DOT().isEmpty())
            elenco.Aggiungi(d.GetNOM_DOT(), d.GetNOM_DOT());
    });
}

Esito CaricaComponenteEnti(QWidget *controllo, int tipo, core::Database *db)
{
    Elenco elenco(controllo);
    if (!elenco.Valido())
        return elenco.NonGestito(u"TR_Enti"_qs);
    elenco.Svuota();
    if (elenco.IsCombo())
        elenco.Aggiungi(QString());
    core::TFiltroEnti filtro;
    filtro.SetTIP_ENT(tipo);
    TRL_Enti lista(db);
    const bool caricata = lista.Carica(filtro, u"DES_ENT"_qs, false);
    return aggiungiRighe(lista, caricata, QString::fromUtf16(TR_Enti::Tabella), [&](const TR_Enti &e) {
        // The test is on DES_ENT, not on the text shown: a body with a town but no name is left
        // out.
        if (!e.GetDES_ENT().isEmpty())
            elenco.Aggiungi(e.GetDescrizioneCompleta(), e.GetCOD_ENT());
    });
}

Esito PopolaCombo(TRL_Cancerogeni &lista, QComboBox *combo)
{
    Elenco elenco(combo);
    if (!elenco.Valido())
        return elenco.NonGestito(u"TRL_Cancerogeni"_qs);
    // No empty item is added here, so a blank entry can only come from a row with code 0 and no
    // name.
    elenco.Svuota();
    const bool caricata = lista.Carica(core::TFiltroCancerogeni(), u"DESCRIZ"_qs, false);
    return aggiungiRighe(lista, caricata, QString::fromUtf16(TR_Cancerogeni::Tabella), [&](const TR_Cancerogeni &c) {
        // A row with no code is listed even without a name.
        if (c.GetCOD_SOS() == 0 || !c.GetDESCRIZ().isEmpty())
            elenco.Aggiungi(c.GetDESCRIZ(), c.GetCOD_SOS());
    });
}

} // namespace vorkan::records
