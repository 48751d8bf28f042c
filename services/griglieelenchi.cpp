#include "services/griglieelenchi.h"

#include "core/base/conversioni.h"
#include "core/base/costanti.h"
#include "core/base/date.h"
#include "core/db/database.h"
#include "core/db/query.h"
#include "core/filters/filtri_azienda.h"
#include "records/company/azienda.h"
#include "records/company/email.h"
#include "services/grigliedipendenti.h"
#include "services/modellogriglia.h"
#include "services/registro.h"

namespace vorkan::services {

using namespace core;

namespace {

FinestraGrafico g_finestraGrafico;

const QString kFormatoData = u"dd/mm/yyyy"_qs;

void ScriviRiga(TModelloGriglia &g, int riga, const QStringList &celle)
{
    for (int c = 0; c < celle.size(); ++c)
        g.ImpostaTesto(riga, c, celle.at(c));
}

} // namespace

bool CaricaGrigliaAziendeDottore(const QString &dottore, const QString &comune, bool layoutSanMarino,
                                 const QList<int> &aziende, TModelloGriglia &g, Database *db)
{
    g.ImpostaIntestazione(u"AZIENDE DEL DOTTOR \""_qs + dottore.toUpper() + u'"',
                          {u"Azienda"_qs, layoutSanMarino ? u"C.O.E."_qs : u"Partita IVA"_qs, u"Sede - Comune"_qs,
                           u"Sede - Indirizzo"_qs, u"Telefono"_qs, u"Fax"_qs, u"Email"_qs, u"PEC"_qs,
                           layoutSanMarino ? u"Dati Responsabile"_qs : u"Conservazione Cartelle"_qs});
    TFiltroAzienda filtro;
    filtro.SetATTIVA(true);
    filtro.SetMED_LAV(dottore);
    if (!comune.isEmpty())
        filtro.SetCOM_LEG(comune);
    records::TRL_Azienda lista(DatabaseOPredefinito(db));
    if (!lista.Carica(filtro, false) && !lista.GetUltimoErrore().isEmpty()) {
        qCWarning(registroServizi).noquote() << "Aziende del medico non lette:" << lista.GetUltimoErrore();
        g.AssicuraRigaVuota();
        return false;
    }
    for (int i = 0; i < lista.Conta(); ++i) {
        const auto *a = static_cast<const records::TR_Azienda *>(lista.Elemento(i));
        // The filter finds the doctor in any of the five slots; this list counts the first three.
        if (a->GetMED_LAV() != dottore && a->GetMED_LA2() != dottore && a->GetMED_LA3() != dottore)
            continue;
        if (!aziende.isEmpty() && !aziende.contains(a->GetCOD_AZI()))
            continue;
        QString ultima;
        if (layoutSanMarino)
            ultima = a->GetNOM_RAP() + u" - "_qs + (a->GetCEL_RAP().isEmpty() ? a->GetTEL_RAP() : a->GetCEL_RAP());
        else
            ultima = GetDescrizioneConservazioneCartelle(a->GetCON_CAR());
        ScriviRiga(g, g.AggiungiRiga(),
                   {a->GetNOM_AZI(), a->GetPAR_IVA(), a->GetCOM_LEG(), a->GetIND_LEG(), a->GetTEL_AZI(),
                    a->GetFAX_AZI(), a->GetEMAIL(), a->GetPEC(), ultima});
    }
    g.AssicuraRigaVuota();
    return true;
}

void ImpostaIntestazioneGrigliaInvalidi(TModelloGriglia &g)
{
    g.ImpostaIntestazione({},
                          {u"Ord."_qs, u"Dipendente"_qs, u"Data nascita"_qs, u"Reparto"_qs, u"Mansione"_qs,
                           u"Inv. Civile"_qs, u"Inv. INAIL"_qs, u"Inv. Militare"_qs, u"Inv. INPS"_qs,
                           u"Inv. Ass.Priv."_qs, u"Stato"_qs});
}

bool CaricaGrigliaInvalidi(int azienda, TModelloGriglia &g, Database *db)
{
    QStringList esclusi;
    for (const char16_t *parola : StatiDipendenteEsclusi)
        esclusi << u" STATO_DIPENDENTE.DESCRIZ LIKE '"_qs + QString::fromUtf16(parola) + u"%'"_qs;
    ComandoSql q(u"SELECT DIPENDENTI.COGNOME, DIPENDENTI.NOME, DIPENDENTI.DAT_NAS, REPARTI.DES_REP REPARTO,"
                 " MANSIONI.DESCRIZ MANSIONE, VIS_INVALIDITA.CIVILE, VIS_INVALIDITA.INAIL, VIS_INVALIDITA.MILITA,"
                 " VIS_INVALIDITA.INPS, VIS_INVALIDITA.ASS_PRI, STATO_DIPENDENTE.DESCRIZ STATO"
                 " FROM VISITE, VIS_INVALIDITA, DIPENDENTI, REPARTI, TABELLE MANSIONI, TABELLE STATO_DIPENDENTE"
                 " WHERE VIS_INVALIDITA.COD_VIS = VISITE.COD_VIS AND DIPENDENTI.COD_DIP = VISITE.COD_DIP"
                 " AND REPARTI.COD_REP = DIPENDENTI.COD_REP AND MANSIONI.CODICE = VISITE.COD_MAN"
                 " AND MANSIONI.TABELLA = 'MANSIONI' AND STATO_DIPENDENTE.CODICE = DIPENDENTI.STATO"
                 " AND STATO_DIPENDENTE.TABELLA = 'STATO DEL DIPENDENTE'"
                 " AND (VIS_INVALIDITA.CIVILE > 0 OR VIS_INVALIDITA.INAIL > 0 OR VIS_INVALIDITA.MILITA > 0"
                 " OR VIS_INVALIDITA.INPS > 0 OR VIS_INVALIDITA.ASS_PRI > 0) AND NOT ("_qs
                 + esclusi.join(u" OR "_qs) + u')');
    if (azienda != 0)
        q.Testo(u" AND VISITE.COD_AZI = "_qs).Parametro(azienda);
    q.Testo(u" AND NOT EXISTS (SELECT * FROM VISITE V2 WHERE V2.COD_DIP = VISITE.COD_DIP"
            " AND V2.COD_ESA = VISITE.COD_ESA AND V2.DAT_VIS > VISITE.DAT_VIS) ORDER BY COGNOME, NOME"_qs);
    fb::ResultSet rs;
    try {
        rs = DatabaseOPredefinito(db)->Seleziona(q);
    } catch (const fb::Error &e) {
        qCWarning(registroServizi).noquote() << "Griglia degli invalidi non caricata:" << e.messaggio();
        return false;
    }
    if (rs.ContaRighe() == 0)
        return false;
    ImpostaIntestazioneGrigliaInvalidi(g);
    for (int i = 0; i < rs.ContaRighe(); ++i) {
        const Riga v(&rs, i);
        auto numero = [&](const char16_t *colonna) { return v.Testo(QString::fromUtf16(colonna)); };
        ScriviRiga(g, g.AggiungiRiga(),
                   {QString(), v.Testo(u"COGNOME"_qs) + u' ' + v.Testo(u"NOME"_qs),
                    FormattaData(kFormatoData, true, v.Data(u"DAT_NAS"_qs)), v.Testo(u"REPARTO"_qs),
                    v.Testo(u"MANSIONE"_qs), numero(u"CIVILE"), numero(u"INAIL"), numero(u"MILITA"), numero(u"INPS"),
                    numero(u"ASS_PRI"), v.Testo(u"STATO"_qs)});
    }
    return true;
}

bool CaricaGrigliaEmail(TModelloGriglia &g, int tipoDestinatario, int azienda, int dipendente, Database *db)
{
    g.ImpostaIntestazione({}, {u"Data"_qs, u"Ora"_qs, u"Tipo"_qs, u"Destinatario"_qs, u"Oggetto"_qs});
    TFiltroEmail filtro;
    filtro.SetTIP_DST(tipoDestinatario);
    filtro.SetCOD_AZI(azienda);
    filtro.SetCOD_DIP(dipendente);
    records::TListaEmail lista(db);
    if (!lista.Carica(filtro)) {
        g.AssicuraRigaVuota();
        return false;
    }
    for (int i = 0; i < lista.Conta(); ++i) {
        const records::TEmail *e = lista.GetItem(i);
        const QString tipo = e->GetTIP_EMA() == 1 ? u"Scadenze"_qs
            : e->GetTIP_EMA() == 2                ? u"Documentazione"_qs
                                                  : QString();
        const int r = g.AggiungiRiga();
        ScriviRiga(g, r,
                   {FormattaData(kFormatoData, true, e->GetDT_INVI()), e->GetORA_INV(), tipo, e->GetIND_DST(),
                    e->GetOGGETTO()});
        g.ImpostaDato(r, 0, RuoloData, e->GetDT_INVI());
    }
    g.AssicuraRigaVuota();
    return true;
}

void ImpostaFinestraGrafico(FinestraGrafico finestra) { g_finestraGrafico = std::move(finestra); }

std::vector<PuntoGrafico> PuntiDaGriglia(const TModelloGriglia &g)
{
    std::vector<PuntoGrafico> punti;
    const bool due = g.columnCount() >= 3;
    for (int r = 0; r < g.rowCount(); ++r) {
        if (g.RigaVuota(r))
            continue;
        PuntoGrafico p;
        p.etichetta = g.Testo(r, 0);
        p.valore1 = g.Testo(r, 1).trimmed().toLongLong();
        if (due)
            p.valore2 = g.Testo(r, 2).trimmed().toLongLong();
        punti.push_back(p);
    }
    return punti;
}

bool MostraGraficoDaGriglia(const TModelloGriglia &g, bool flag1, bool flag2, const QString &titolo)
{
    if (!g_finestraGrafico)
        return false;
    g_finestraGrafico(PuntiDaGriglia(g), g.columnCount() >= 3, flag1, flag2, titolo);
    return true;
}

} // namespace vorkan::services
