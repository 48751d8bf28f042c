/*
 * Offers records from the database in pick lists and returns the chosen text or entries. The
 * routines that load a list themselves follow one path: read it, let EsitoLettura separate a read
 * error from an empty result, copy the records into entries of text and optional code, and pass
 * these to a single-choice or tick list. The caller's outputs are written after Confermato, except
 * that SelezionaAziende empties its list at the start.
 */
#include "records/widgets/selezionarecord.h"

#include "core/base/notificatore.h"
#include "core/ui/registro.h"
#include "core/ui/selezionavoci.h"
#include "records/company/agenda.h"
#include "records/company/azienda.h"
#include "records/company/cancerogeni.h"
#include "records/company/widgets/caricacomponente.h"
#include "records/employee_visit/vis_sottorecord.h"
#include "records/widgets/elenchirecord.h"

#include <QListWidget>

#include <algorithm>

namespace vorkan::records {

using core::Esito;
using core::EsitoDialogo;
using core::SceltaElenco;
using core::SceltaSpunte;
using core::VoceElenco;

EsitoDialogo SelezionaMalattiaProfessionale(const QString &titolo, int codiceVisita, QString &testo)
{
    core::TFiltroVisita filtro;
    filtro.SetCodice(codiceVisita);
    TRL_Vis_Mal_Pro lista;
    const bool caricata = lista.CaricaPerVisita(filtro, false);
    if (const Esito esito = EsitoLettura(lista, caricata); !esito)
        return core::RiportaFallimento(esito);
    QStringList malattie;
    // EsitoLettura also succeeds when the load returned false without an error, so caricata is
    // tested again before the elements are read. The other loops over a loaded list do the same.
    for (int i = 0; caricata && i < lista.Conta(); ++i) {
        const QString m = lista.Elemento(i)->GetDES_MAL();
        // Duplicates are compared with case, while the sort below ignores it: "Asma" and "asma"
        // both stay and end up next to each other.
        if (!m.isEmpty() && !malattie.contains(m))
            malattie.append(m);
    }
    malattie.sort(Qt::CaseInsensitive);
    QList<VoceElenco> voci;
    // Several records can share one text, so the entry carries no code.
    for (const QString &m : malattie)
        voci.append({m, {}});
    SceltaSpunte s;
    s.modalita = 11;
    s.titolo = titolo;
    s.etichetta = u"Malattie"_qs;
    s.seVuoto = SceltaSpunte::SeVuoto::Conferma;
    const core::EsitoSpunte r = core::SelezionaSpunte(s, voci);
    // A confirmation can come with nothing ticked, and last must not be called on an empty list.
    // If several entries come back, the last one supplies the text.
    if (r.esito == EsitoDialogo::Confermato && !r.spuntate.isEmpty())
        testo = r.spuntate.last().testo;
    return r.esito;
}

EsitoDialogo SelezionaCancerogeno(const QString &titolo, const QString &ricerca, QString &nome)
{
    TRL_Cancerogeni lista;
    // The load has an empty filter. The search text goes to the dialog through s.ricerca instead
    // of narrowing the query.
    const bool caricata = lista.Carica(core::TFiltroCancerogeni(), {}, false);
    if (const Esito esito = EsitoLettura(lista, caricata); !esito)
        return core::RiportaFallimento(esito);
    QList<VoceElenco> voci;
    for (int i = 0; caricata && i < lista.Conta(); ++i)
        voci.append({lista.Elemento(i)->GetDESCRIZ(), lista.Elemento(i)->GetCOD_SOS()});
    SceltaElenco s;
    s.modalita = 8;
    s.titolo = titolo;
    s.ricerca = ricerca;
    s.etichettaRicerca = u"Contiene"_qs;
    s.piuLargo = 290;
    VoceElenco voce;
    const EsitoDialogo esito = core::SelezionaVoce(s, voci, voce);
    if (esito == EsitoDialogo::Confermato)
        nome = voce.testo;
    return esito;
}

EsitoDialogo SelezionaNotaGenerica(const QString &titolo, int tipoNota, QString &testoNota)
{
    core::TFiltroNoteGeneriche filtro;
    filtro.SetTIP_NOT(tipoNota);
    TRL_Note_Generiche lista;
    // By name: the table's own order is whatever its pages hold.
    const bool caricata = lista.Carica(filtro, u"NOM_NOT, COD_NOT"_qs, false);
    if (const Esito esito = EsitoLettura(lista, caricata); !esito)
        return core::RiportaFallimento(esito);
    QList<VoceElenco> voci;
    for (int i = 0; caricata && i < lista.Conta(); ++i) {
        const TR_Note_Generiche *n = lista.Elemento(i);
        // A note named "Uffici" with the text "Locali idonei" is shown as "Uffici - Locali
        // idonei". The shown text is therefore not the note itself, and the code kept with it is
        // what finds the note again.
        voci.append({n->GetNOM_NOT() + u" - "_qs + n->GetNOTE(), n->GetCOD_NOT()});
    }
    SceltaElenco s;
    s.modalita = 9;
    s.titolo = titolo;
    VoceElenco voce;
    if (const EsitoDialogo esito = core::SelezionaVoce(s, voci, voce); esito != EsitoDialogo::Confermato)
        return esito;
    // The note is read again: another workstation may have changed or deleted it.
    core::TFiltroNoteGeneriche scelta;
    scelta.SetCOD_NOT(voce.oggetto.toInt());
    TRL_Note_Generiche nota;
    const bool trovata = nota.Carica(scelta, {}, true);
    // A read error ends here. A read that worked but found no row passes this check and is handled
    // by the message below.
    if (const Esito esito = EsitoLettura(nota, trovata); !esito)
        return core::RiportaFallimento(esito);
    if (!trovata) {
        qCWarning(core::registroUi) << "generic note" << voce.oggetto.toInt() << "gone before it was read";
        core::MostraMessaggio(u"Non è stata trovata la nota corrispondente."_qs, {core::mbOk},
                              core::TipoMessaggio::Informazioni);
        return EsitoDialogo::Fallito;
    }
    // Element 0 is read only once trovata is known to be true.
    testoNota = nota.Elemento(0)->GetNOTE();
    return EsitoDialogo::Confermato;
}

EsitoDialogo SelezionaAziende(const QString &titolo, QList<VoceElenco> &aziende, const QString &dottore,
                              bool sceltaSingola)
{
    // Cleared before the read, so a failed load or a cancelled dialog leaves an empty list and not
    // an earlier selection.
    aziende.clear();
    core::TFiltroAzienda filtro;
    filtro.SetMED_LAV(dottore);
    TRL_Azienda lista;
    const bool caricata = lista.Carica(filtro, false);
    if (const Esito esito = EsitoLettura(lista, caricata); !esito)
        return core::RiportaFallimento(esito);
    QList<VoceElenco> voci;
    for (int i = 0; caricata && i < lista.Conta(); ++i) {
        const TR_Azienda *a = lista.Elemento(i);
        // A company on the portable copy is edited there until it comes back.
        if (!a->GetOFFLINE())
            voci.append({a->GetNOM_AZI(), a->GetCOD_AZI()});
    }
    SceltaSpunte s;
    s.modalita = 10;
    s.titolo = titolo;
    s.etichetta = u"Aziende"_qs;
    s.sceltaSingola = sceltaSingola;
    const core::EsitoSpunte r = core::SelezionaSpunte(s, voci);
    if (r.esito == EsitoDialogo::Confermato)
        aziende = r.spuntate;
    return r.esito;
}

EsitoDialogo SelezionaStabilimenti(int codiceAzienda, QList<VoceElenco> &stabilimenti)
{
    QList<VoceElenco> voci;
    if (const Esito esito = ElencaStabilimenti(codiceAzienda, StabilimentiCompleti, voci); !esito)
        return core::RiportaFallimento(esito);
    SceltaSpunte s;
    s.modalita = 37;
    s.titolo = u"Selezione stabilimenti"_qs;
    const core::EsitoSpunte r = core::SelezionaSpunte(s, voci);
    // Appended, where SelezionaAziende assigns: entries already in the caller's list are kept.
    if (r.esito == EsitoDialogo::Confermato)
        stabilimenti.append(r.spuntate);
    return r.esito;
}

EsitoDialogo SelezionaDottore(QString &nome)
{
    SceltaSpunte s;
    s.modalita = 39;
    s.titolo = u"Selezione medico competente"_qs;
    s.sceltaSingola = true;
    // The callback refers to the caller's nome itself. That name is replaced only after
    // SelezionaSpunte has returned, so the comparison uses the original value while the list is
    // being shown.
    s.spuntata = [&nome](const VoceElenco &v) { return v.testo == nome; };
    // The doctors are loaded straight into the list widget by the callback, which returns the
    // outcome of the read to SelezionaSpunte, so this routine only passes on r.esito.
    const core::EsitoSpunte r =
        core::SelezionaSpunte(s, [](QListWidget *l) { return CaricaComponenteDottori(l); });
    if (r.esito == EsitoDialogo::Confermato && !r.spuntate.isEmpty())
        nome = r.spuntate.first().testo;
    return r.esito;
}

} // namespace vorkan::records
