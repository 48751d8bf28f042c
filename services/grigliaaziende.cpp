/*
 * Fills the company grid from AZIENDE and keeps single rows up to date. CaricaAziende sets the
 * header, builds one WHERE clause for both the count and the list, and writes each row as it is
 * read; RicaricaRigaAzienda goes through the same SelectAziende and ScriviRiga, so a reloaded row
 * looks like a loaded one. VariantiAziende decides titles, selected fields and cell contents, and
 * must be the same in all three for a given grid. Database errors are logged and turned into a
 * return value, except in ClausolaAziende, which lets them through.
 */
#include "services/grigliaaziende.h"

#include "core/base/avanzamento.h"
#include "core/base/conversioni.h"
#include "core/base/interruttori.h"
#include "core/base/date.h"
#include "core/db/colonne.h"
#include "core/db/database.h"
#include "core/db/query.h"
#include "core/filters/filtri_azienda.h"
#include "core/identity/utenti.h"
#include "services/modellogriglia.h"
#include "services/registro.h"

namespace vorkan::services {

using namespace core;

namespace {

// Zero is a real picture number, so a company that is not offline must have no value in the role
// rather than 0.
constexpr int kImmagineOffline = 0;

void Traccia(const OpzioniGrigliaAziende &o, const char16_t *riga)
{
    if (o.traccia)
        o.traccia(QString::fromUtf16(riga));
}

// The cells of one company from a row of the list's SELECT.
void ScriviRiga(const Riga &a, TModelloGriglia &g, int r, const VariantiAziende &v, Database *d)
{
    // Anything other than S, an empty field included, is shown as N.
    g.ImpostaTesto(r, 0, a.Testo(u"ATTIVA"_qs) == u"S"_qs ? u"S"_qs : u"N"_qs);
    if (a.Testo(u"OFFLINE"_qs) == u"S"_qs)
        g.ImpostaDato(r, 1, RuoloImmagine, kImmagineOffline);
    g.ImpostaTesto(r, 2, QString::number(a.Intero(u"COD_AZI"_qs)));
    g.ImpostaDato(r, 2, RuoloCodice, a.Intero(u"COD_AZI"_qs));
    // The flag is 1 only when name, password and a nonzero id are all present; one missing part
    // gives 0.
    const bool portale = !a.Testo(u"POR_NOM"_qs).isEmpty() && !a.Testo(u"POR_PSW"_qs).isEmpty()
        && a.Intero(u"POR_ID"_qs) != 0;
    g.ImpostaDato(r, 2, RuoloNumero, qint64(portale ? 1 : 0));
    g.ImpostaTesto(r, 3, a.Testo(u"NOM_AZI"_qs));
    g.ImpostaTesto(r, 4, a.Testo(u"TEL_AZI"_qs));
    // Same order of tests as the title in IntestazioneAziende: with both switches on, tarvessi
    // wins in the title and in the cell.
    if (v.tarvessi)
        g.ImpostaData(r, 5, a.Data(u"PRS_VIS_4"_qs));
    else if (v.pervina)
        g.ImpostaTesto(r, 5, a.Testo(u"MED_LAV"_qs));
    else
        g.ImpostaTesto(r, 5, a.Testo(u"FAX_AZI"_qs));
    g.ImpostaData(r, 6, a.Data(u"DAT_ULT_VIS"_qs));
    if (v.velmora)
        g.ImpostaTesto(r, 7, a.Testo(u"ATT_ESE2"_qs));
    else
        g.ImpostaData(r, 7, a.Data(u"PRS_VIS"_qs));
    if (v.velmora)
        g.ImpostaTesto(r, 8, QString::number(a.Intero(u"NR_DIP_A"_qs)));
    else
        g.ImpostaData(r, 8, a.Data(u"PRS_VIS_2"_qs));
    // DES_ASL is in the row only when SelectAziende added it, that is for velmar without
    // teravelli, so teravelli must be tested first here too. DAT_ULT_FAT depends on velmora in the
    // same way.
    if (v.teravelli)
        g.ImpostaTesto(r, 9, a.Testo(u"MED_LAV"_qs));
    else if (v.velmar)
        g.ImpostaTesto(r, 9, a.Testo(u"DES_ASL"_qs));
    else
        g.ImpostaData(r, 9, a.Data(u"PRS_VIS_3"_qs));
    g.ImpostaTesto(r, 10, a.Testo(u"EMAIL"_qs));
    g.ImpostaTesto(r, 11, a.Testo(u"PEC"_qs));
    g.ImpostaData(r, 12, a.Data(u"DAT_INS"_qs));
    const QDate scadenzaSopralluogo = a.Data(u"DAT_ULT_SCA_SOP"_qs);
    if (v.velmora)
        g.ImpostaData(r, 13, a.Data(u"DAT_ULT_FAT"_qs));
    else if (v.pervina)
        g.ImpostaData(r, 13, scadenzaSopralluogo);
    else
        g.ImpostaData(r, 13, a.Data(u"DAT_ULT_SOP"_qs));
    // The inspection deadline colours the cell, whatever the cell shows.
    g.ImpostaDato(r, 13, RuoloData, IsDataZero(scadenzaSopralluogo) ? QVariant() : QVariant(scadenzaSopralluogo));
    // NOTE is the alias for the first 100 characters of AZI_NOT, not the whole text.
    g.ImpostaTesto(r, 14, TestoMemo(a.Campo(u"NOTE"_qs), d));
    g.ImpostaTesto(r, 15, GetDescrizioneTriStato(ConvertiSNInTriStato(a.Testo(u"DVR"_qs))));
}

// The text ends with a space after the table name, so callers append their WHERE or ORDER BY
// directly. The extra values are scalar subqueries and not joins, which keeps one row per company
// however many invoices it has. FIRST 1 is needed because Firebird raises an error when a scalar
// subquery returns more than one row.
ComandoSql SelectAziende(const VariantiAziende &v)
{
    ComandoSql select(u"SELECT AZIENDE.*, LEFT(AZI_NOT, 100) AS NOTE"_qs);
    // The per-company lookups ride on the same statement.
    if (!v.teravelli && v.velmar)
        select.Testo(u", (SELECT FIRST 1 ENTI.DES_ENT FROM ENTI WHERE ENTI.COD_ENT = AZIENDE.COD_ASL"
                     " AND ENTI.TIP_ENT = 'AS') AS DES_ASL"_qs);
    if (v.velmora)
        select.Testo(u", (SELECT MAX(AZ_FATT.DAT_FAT) FROM AZ_FATT WHERE AZ_FATT.COD_AZI = AZIENDE.COD_AZI)"
                     " AS DAT_ULT_FAT"_qs);
    return select.Testo(u" FROM AZIENDE "_qs);
}

} // namespace

// The result serves both the count and the list, so it may use only columns of AZIENDE.
ComandoSql ClausolaAziende(const OpzioniGrigliaAziende &o, Database *db)
{
    TFiltroAzienda filtro;
    if (o.soloAttive)
        filtro.SetATTIVA(true);
    const bool dottore = o.tipoUtente == tuDottore && !o.dottore.isEmpty();
    // At velmora the doctor's name plays no part: the companies are looked up below by user name.
    if (dottore && !o.varianti.velmora)
        filtro.SetMED_LAV(o.dottore);
    ComandoSql c = CondizioneFiltro(filtro);
    if (o.tipoUtente == tuDottore && o.varianti.velmora) {
        const fb::ResultSet righe = DatabaseOPredefinito(db)->Seleziona(
            ComandoSql(u"SELECT COD_AZI FROM USER_AZI_OFFLINE WHERE NOM_UTE = "_qs).Parametro(o.utente));
        if (righe.ContaRighe() > 0) {
            // The parentheses hold the OR chain together beside the other conditions. Codes 5 and
            // 9 give ( COD_AZI = 5 OR  COD_AZI = 9), both bound; without them, an AND with the
            // active filter would apply to the first code only.
            ComandoSql t(u"("_qs);
            for (int r = 0; r < righe.ContaRighe(); ++r)
                t.Testo(r == 0 ? u" COD_AZI = "_qs : u" OR  COD_AZI = "_qs).Parametro(righe.valore(r, 0));
            AccodaAnd(c, t.Testo(u")"_qs));
        }
    }
    // An empty condition stays empty, since a bare WHERE would break the statements built from it.
    return c.isEmpty() ? c : ComandoSql(u"WHERE "_qs).Accoda(c);
}

void IntestazioneAziende(TModelloGriglia &g, const VariantiAziende &v)
{
    // The first true switch decides each title. A variant may change the title alone: pervina
    // shows PRS_VIS under "Scad.Inc.Med.", and teravelli shows PEC under "Convenzione".
    const QString fax = v.tarvessi ? u"Sc.Nom.Medico"_qs : v.pervina ? u"Medico"_qs : u"Fax"_qs;
    const QString pv1 = v.pervina ? u"Scad.Inc.Med."_qs : v.velmora ? u"Attività"_qs : u"Pross. visita 1"_qs;
    const QString pv2 = v.tarvessi ? u"Ult. Relazione"_qs : v.velmora ? u"Nr.Dip.Attivi"_qs : u"Pross. visita 2"_qs;
    const QString pv3 = v.tarvessi ? u"Ult. Protocollo"_qs : v.teravelli ? u"Dottore"_qs : u"Pross. visita 3"_qs;
    const QString sop = v.velmora ? u"Data Ult. Fat."_qs : v.pervina ? u"Data Sca. Sop."_qs : u"Data Ult. Sop."_qs;
    g.ImpostaIntestazione(u"Aziende"_qs,
                          {u"A."_qs, u"O."_qs, u"Cod."_qs, u"Azienda"_qs, u"Telefono"_qs, fax, u"Data ult.Vis.Med."_qs,
                           pv1, pv2, pv3, u"Email"_qs, v.teravelli ? u"Convenzione"_qs : u"PEC"_qs, u"Data inser."_qs,
                           sop, u"Note"_qs, u"DVR"_qs});
}

bool CaricaAziende(const OpzioniGrigliaAziende &o, TModelloGriglia &g, Database *db)
{
    Database *d = DatabaseOPredefinito(db);
    Traccia(o, u"Prima di IntestazioneAziende : ");
    IntestazioneAziende(g, o.varianti);
    Traccia(o, u"Dopo di IntestazioneAziende : ");
    const VariantiAziende &v = o.varianti;
    Avanzamento &avanzamento = GetAvanzamento();
    // True only between Apri and Chiudi. The clause and the count can throw before the progress is
    // opened, and the catch must then not close it.
    bool aperto = false;
    try {
        // Built inside the try because reading USER_AZI_OFFLINE can throw.
        const ComandoSql clausola = ClausolaAziende(o, d);
        Traccia(o, u"Prima di SELECT AZIENDE : ");
        // The count sizes the progress only: the rows are those the SELECT gives.
        const int conta = int(
            d->Seleziona(ComandoSql(u"SELECT COUNT(*) FROM AZIENDE "_qs).Accoda(clausola)).valore(0, 0).toInt64());
        ComandoSql select = SelectAziende(v);
        select.Accoda(clausola).Testo(u" ORDER BY NOM_AZI"_qs);
        Traccia(o, u"Prima di CaricaAziendeVeloce : ");
        avanzamento.Apri(conta, u"Elaborazione in corso"_qs);
        aperto = true;
        (void)d->SelezionaPerRiga(select, [&](const fb::ResultSet &rs) {
            const Riga a(&rs, 0);
            const int r = g.AggiungiRiga();
            // Rows count from 0, so the progress moves at r = 8, 18, 28 and so on, once every ten
            // rows and not at each one.
            if ((r + 2) % 10 == 0)
                avanzamento.Aggiorna(10);
            ScriviRiga(a, g, r, v, d);
        });
        aperto = false;
        avanzamento.Chiudi();
        g.ImpostaOrdine(3, Qt::AscendingOrder); // NOM_AZI
        Traccia(o, u"Dopo di CaricaAziendeVeloce : ");
    } catch (const fb::Error &e) {
        if (aperto)
            avanzamento.Chiudi();
        qCWarning(registroServizi).noquote() << "Elenco delle aziende non caricato:" << e.messaggio();
        // Rows are written while they are read, so an error can arrive with part of the list
        // already in the grid.
        IntestazioneAziende(g, o.varianti);
        g.AssicuraRigaVuota();
        return false;
    }
    g.AssicuraRigaVuota();
    return true;
}

// Looks the company up by code alone, without the filters of the list: one that has just become
// inactive is still rewritten in a list of active companies. The query comes before any cell is
// touched, so a failed query or a deleted company leaves the old contents in place.
EsitoRiga RicaricaRigaAzienda(int codice, const VariantiAziende &v, TModelloGriglia &g, int riga, Database *db)
{
    if (riga < 0 || riga >= g.rowCount())
        return EsitoRiga::Errore;
    Database *d = DatabaseOPredefinito(db);
    try {
        const fb::ResultSet rs = d->Seleziona(SelectAziende(v).Testo(u"WHERE COD_AZI = "_qs).Parametro(codice));
        if (rs.ContaRighe() == 0)
            return EsitoRiga::Assente;
        // ScriviRiga sets some roles only under a condition, so old values must go first. A
        // company whose OFFLINE changed from S to N would otherwise keep its picture.
        for (int c = 0; c < g.columnCount(); ++c)
            for (int ruolo : {int(Qt::DisplayRole), int(RuoloImmagine), int(RuoloData), int(RuoloNumero)})
                g.ImpostaDato(riga, c, ruolo, {});
        ScriviRiga(Riga(&rs, 0), g, riga, v, d);
        return EsitoRiga::Scritta;
    } catch (const fb::Error &e) {
        qCWarning(registroServizi).noquote() << "Azienda" << codice << "non riletta:" << e.messaggio();
        return EsitoRiga::Errore;
    }
}

// The switches are read independently; if more than one is on, the order of the tests in each
// function decides.
VariantiAziende VariantiAziendeInstallazione()
{
    VariantiAziende v;
    v.tarvessi = IsClienteTarvessi();
    v.pervina = IsClientePervina();
    v.velmora = IsClienteVelmora();
    v.teravelli = IsClienteTeravelli();
    v.velmar = IsClienteVelmar();
    return v;
}

std::optional<QDate> DataUltimaVisita(Database *db)
{
    try {
        // The latest of the visits the user sees.
        ComandoSql q(u"SELECT MAX(DAT_VIS) AS MAX_DAT_VIS FROM VISITE"_qs);
        if (const ComandoSql regola = ClausolaVisiteVisibili(VisibilitaUtenteCorrente()); !regola.isEmpty())
            q.Testo(u" WHERE "_qs).Accoda(regola);
        // MAX without GROUP BY gives one row even when no visit matches, so valore(0, 0) exists.
        // Its null becomes an invalid QDate, which is distinct from the nullopt of a failed read.
        return DatabaseOPredefinito(db)->Seleziona(q).valore(0, 0).toDate();
    } catch (const fb::Error &e) {
        qCWarning(registroServizi).noquote() << "Data dell'ultima visita non letta:" << e.messaggio();
        return std::nullopt;
    }
}

std::optional<int> ContaAziendeAttive(Database *db)
{
    try {
        // Counts the exact value S, the same test that ScriviRiga uses for the first column.
        return int(DatabaseOPredefinito(db)
                       ->Seleziona(u"SELECT COUNT(*) CONTA FROM AZIENDE WHERE ATTIVA = 'S'"_qs)
                       .valore(0, 0)
                       .toInt64());
    } catch (const fb::Error &e) {
        qCWarning(registroServizi).noquote() << "Aziende attive non contate:" << e.messaggio();
        return std::nullopt;
    }
}

} // namespace vorkan::services
