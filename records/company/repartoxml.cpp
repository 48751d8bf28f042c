#include "core/base/avanzamento.h"
#include "core/db/nomi.h"
#include "records/company/colonnexml.h"
#include "records/company/esportazionexml.h"
#include "records/company/reparto.h"
#include "records/company/stabilimento.h"

#include <pugixml.hpp>

#include <cmath>

namespace vorkan::records {

using namespace core;

namespace {

ScritturaDipendentiReparto *g_scritturaDipendenti = nullptr;

// The text without the blanks and control characters at either end.
QString SenzaControlliAgliEstremi(const QString &testo)
{
    qsizetype inizio = 0;
    qsizetype fine = testo.size();
    while (inizio < fine && testo.at(inizio).unicode() <= u' ')
        ++inizio;
    while (fine > inizio && testo.at(fine - 1).unicode() <= u' ')
        --fine;
    return testo.mid(inizio, fine - inizio);
}

// A job-role row's children from the column table (code-table codes by their names), the
// reason as last error when a code table cannot be read.
template<class R> bool ScriviColonneRiga(pugi::xml_node nodo, R &riga, CacheVoci *cache)
{
    QString errore;
    if (ScriviColonneXML(nodo, riga, cache, errore))
        return true;
    riga.SetUltimoErrore(errore);
    return false;
}

// A new job-role row of the department, job role and company with the columns its
// element names; the reason as last error when a code can be neither found nor added.
template<class R>
std::unique_ptr<R> NuovaRigaXML(const pugi::xml_node &nodo, int codiceAzienda, Database *db, int codiceMansione,
                                int codiceReparto, CacheCodici *codici)
{
    auto r = std::make_unique<R>(tstrInsert, db);
    r->SetCOD_AZI(codiceAzienda);
    r->SetCOD_REP(codiceReparto);
    r->SetCOD_MAN(codiceMansione);
    QString errore;
    if (!LeggiColonneXML(nodo, *r, errore, codici))
        r->SetUltimoErrore(errore);
    return r;
}

// The rows of a job role, each in its own child. The reason of a failure is returned;
// empty when every row went.
template<class R>
QString ScriviRigheMansione(pugi::xml_node mansione, const char *nome, const QList<R *> &righe, CacheVoci &cache)
{
    for (R *riga : righe) {
        pugi::xml_node figlio = mansione.append_child(nome);
        if (!riga->ScriviXML(figlio, &cache)) {
            mansione.remove_child(figlio);
            return riga->GetUltimoErrore();
        }
    }
    return {};
}

// Closes the progress display at the end of the employees, also when one throws.
struct ChiusuraAvanzamento {
    bool aperto = false;
    ~ChiusuraAvanzamento()
    {
        if (aperto)
            GetAvanzamento().Chiudi();
    }
};

} // namespace

void RegistraScritturaDipendentiReparto(ScritturaDipendentiReparto *implementazione)
{
    g_scritturaDipendenti = implementazione;
}

ScritturaDipendentiReparto *GetScritturaDipendentiReparto() { return g_scritturaDipendenti; }

// ---------------------------------------------------------------- department

namespace {

// The department's job roles, each with the rows of its protocol, risks, vaccinations and
// descriptions, from the rows of the company read once for the export. The reason of a
// failure is returned; empty when everything was written.
QString ScriviMansioni(const TR_Reparto &reparto, pugi::xml_node nodo, ContestoEsportazione &contesto)
{
    QString errore;
    const MansioniAzienda *righe = contesto.Mansioni(reparto.GetCOD_AZI(), errore);
    if (!righe)
        return errore;
    const int codiceReparto = reparto.GetCOD_REP();
    CacheVoci &cache = contesto.Voci();
    for (TR_Rep_Mansioni *m : righe->Mansioni(codiceReparto)) {
        pugi::xml_node mansione = nodo.append_child("mansione");
        if (!m->ScriviXML(mansione, &cache))
            return m->GetUltimoErrore();
        const int codice = m->GetCOD_MAN();
        errore = ScriviRigheMansione(mansione, "Pss", righe->Programma(codiceReparto, codice), cache);
        if (errore.isEmpty())
            errore = ScriviRigheMansione(mansione, "Rischi", righe->Rischi(codiceReparto, codice), cache);
        if (errore.isEmpty())
            errore = ScriviRigheMansione(mansione, "vaccinazioni", righe->Vaccinazioni(codiceReparto, codice), cache);
        if (errore.isEmpty())
            errore = ScriviRigheMansione(mansione, "ulterioriInformazioni", righe->Descrizioni(codiceReparto, codice),
                                         cache);
        if (!errore.isEmpty())
            return errore;
    }
    return {};
}

// The department's employees, each in a `dipendente` of `dipendenti` (on the portable copy
// and where the installation switch asks, only those changed since the last export), with
// the progress in the grid or, without one, in the progress display. The employees'
// own failures go into `errori`; the reason of a failure of the step is returned.
QString ScriviDipendenti(const TR_Reparto &reparto, pugi::xml_node dipendenti, const OpzioniScritturaXML &o,
                         ContestoEsportazione &contesto, QStringList &errori)
{
    ScritturaDipendentiReparto *scrittura = GetScritturaDipendentiReparto();
    if (!scrittura)
        return u"la scrittura dei dipendenti non è disponibile."_qs;
    Database *db = DatabaseDi(reparto);
    QString errore;
    const std::optional<std::vector<DipendenteReparto>> elenco = scrittura->Elenca(
        reparto.GetCOD_REP(), reparto.GetCOD_AZI(), db, errore, o.visibilita);
    if (!elenco || elenco->empty())
        return errore;
    // Which employees changed is not known without the last export: none is written.
    std::optional<QDateTime> ultima;
    if (contesto.SoloModificati() && !(ultima = contesto.UltimaEsportazione(errore)))
        return errore;
    const int n = int(elenco->size());
    ChiusuraAvanzamento chiusura;
    if (o.griglia) {
        o.griglia->ScriviFase(u"Estrazione dipendenti"_qs, true);
    } else {
        GetAvanzamento().Apri(n,
                              u"Estrazione in corso - reparto "_qs + reparto.GetDES_REP() + u" - "_qs
                                  + GetNomeAzienda(reparto.GetCOD_AZI(), db));
        chiusura.aperto = true;
    }
    const qsizetype erroriPrima = errori.size();
    for (int i = 0; i < n; ++i) {
        const DipendenteReparto &d = (*elenco)[size_t(i)];
        if (!ultima || ModificatoDopoEsportazione(d.LAST_MODIFIED, d.LAST_MODIFIED_HOUR, *ultima)
            || VisiteDipendenteModificateDopoEsportazione(d.codice, *ultima, db))
            d.scrivi(dipendenti.append_child("dipendente"), errori, o.log);
        if (o.griglia)
            // Halves go to the even whole number.
            o.griglia->ScriviPercentuale(QString::number(std::nearbyint(100.0 * (i + 1) / n)) + u'%');
        else
            GetAvanzamento().Aggiorna(1);
    }
    if (o.griglia) {
        o.griglia->ScriviEsitoFase(errori.size() == erroriPrima);
        o.griglia->AggiungiRiga();
    }
    return {};
}

} // namespace

void TR_Reparto::ScriviXML(pugi::xml_node reparto, bool conMansioni, const OpzioniScritturaXML &opzioni,
                           QStringList &errori)
{
    QString errore;
    try {
        OpzioniConContesto o(opzioni, DatabaseDi(*this));
        ContestoEsportazione &contesto = o.Contesto();
        const std::optional<QString> stabilimento = contesto.NomeStabilimento(m_COD_AZI, m_COD_STA, errore);
        if (stabilimento) {
            ScriviColonneXML(reparto, *this);
            FiglioXML(reparto, "stabilimento", *stabilimento);
            if (contesto.Offline()) {
                FiglioDataXML(reparto, "lastModifiedOffLine", m_LAST_MODIFIED);
                FiglioXML(reparto, "lastModifiedOffLineHour", m_LAST_MODIFIED_HOUR);
            }
            if (conMansioni)
                errore = ScriviMansioni(*this, reparto, contesto);
        }
        if (errore.isEmpty()) {
            AggiungiLog(o->log, u"Reparto "_qs + m_DES_REP + u" esportazione => OK"_qs);
            if (o->griglia)
                o->griglia->ScriviEsito(u"Reparto "_qs + m_DES_REP + u" esportazione"_qs, true, false);
        }
        if (errore.isEmpty() && o->conDipendenti)
            errore = ScriviDipendenti(*this, reparto.append_child("dipendenti"), *o, contesto, errori);
    } catch (const std::exception &e) {
        errore = MessaggioEccezione(e);
    }
    if (!errore.isEmpty())
        AggiungiErroreEsportazione(errori, u"Reparto"_qs, m_DES_REP, errore);
}

std::unique_ptr<TR_Reparto> TR_Reparto::LeggiXML(const pugi::xml_node &reparto, int codiceAzienda, Database *db,
                                                 bool leggiCodice)
{
    auto r = std::make_unique<TR_Reparto>(tstrInsert, db);
    QString errore;
    // No code-table code among the department's values: only a number out of range fails.
    if (!LeggiColonneXML(reparto, *r, errore))
        r->SetUltimoErrore(errore);
    r->SetCOD_REP(leggiCodice ? r->m_COD_REP : 0);
    r->m_COD_AZI = codiceAzienda;
    r->m_COD_STA = CodiceStabilimento(codiceAzienda, TestoFiglioXML(reparto, "stabilimento"), db, r.get());
    r->m_LAST_MODIFIED = DataFiglioXML(reparto, "lastModifiedOffLine");
    r->m_LAST_MODIFIED_HOUR = TestoFiglioXML(reparto, "lastModifiedOffLineHour");
    return r;
}

int TR_Reparto::ConfrontaImportazione(TR_Reparto &memorizzato, const TR_Reparto &importato, QStringList *log)
{
    return ConfrontaColonne(memorizzato, importato, log);
}

// ---------------------------------------------------------------- job roles and their rows

bool TR_Rep_Mansioni::ScriviXML(pugi::xml_node mansione, CacheVoci *cache)
{
    return ScriviColonneRiga(mansione, *this, cache);
}

std::unique_ptr<TR_Rep_Mansioni> TR_Rep_Mansioni::LeggiXML(const pugi::xml_node &mansione, int codiceAzienda,
                                                           Database *db, int codiceReparto, CacheCodici *codici)
{
    return NuovaRigaXML<TR_Rep_Mansioni>(mansione, codiceAzienda, db, 0, codiceReparto, codici);
}

int TR_Rep_Mansioni::ConfrontaImportazione(TR_Rep_Mansioni &, const TR_Rep_Mansioni &, QStringList *) { return 1; }

bool TR_Rep_Man_Prg_Srv_San::ScriviXML(pugi::xml_node pss, CacheVoci *cache)
{
    if (!ScriviColonneRiga(pss, *this, cache))
        return false;
    FiglioXML(pss, "tipoVM", m_TIP_VIM);
    return true;
}

std::unique_ptr<TR_Rep_Man_Prg_Srv_San> TR_Rep_Man_Prg_Srv_San::LeggiXML(const pugi::xml_node &pss, int codiceAzienda,
                                                                         Database *db, int codiceMansione,
                                                                         int codiceReparto, CacheCodici *codici)
{
    auto r = NuovaRigaXML<TR_Rep_Man_Prg_Srv_San>(pss, codiceAzienda, db, codiceMansione, codiceReparto, codici);
    r->m_TIP_VIM = InteroFiglioXML(pss, "tipoVM");
    return r;
}

int TR_Rep_Man_Prg_Srv_San::ConfrontaImportazione(TR_Rep_Man_Prg_Srv_San &memorizzato,
                                                  const TR_Rep_Man_Prg_Srv_San &importato, QStringList *log)
{
    return ConfrontaColonne(memorizzato, importato, log);
}

bool TR_Rep_Man_Ris::ScriviXML(pugi::xml_node rischio, CacheVoci *cache)
{
    return ScriviColonneRiga(rischio, *this, cache);
}

std::unique_ptr<TR_Rep_Man_Ris> TR_Rep_Man_Ris::LeggiXML(const pugi::xml_node &rischio, int codiceAzienda, Database *db,
                                                         int codiceMansione, int codiceReparto, CacheCodici *codici)
{
    return NuovaRigaXML<TR_Rep_Man_Ris>(rischio, codiceAzienda, db, codiceMansione, codiceReparto, codici);
}

int TR_Rep_Man_Ris::ConfrontaImportazione(TR_Rep_Man_Ris &memorizzato, const TR_Rep_Man_Ris &importato,
                                          QStringList *log)
{
    return ConfrontaColonne(memorizzato, importato, log);
}

bool TR_Rep_Man_Vac::ScriviXML(pugi::xml_node vaccinazione, CacheVoci *)
{
    // The two codes as their numbers, not as the letters stored.
    FiglioXML(vaccinazione, "vaccinazione", m_COD_VAC);
    FiglioXML(vaccinazione, "obbligatorieta", m_TIP_OBB);
    return true;
}

std::unique_ptr<TR_Rep_Man_Vac> TR_Rep_Man_Vac::LeggiXML(const pugi::xml_node &vaccinazione, int codiceAzienda,
                                                         Database *db, int codiceMansione, int codiceReparto,
                                                         CacheCodici *codici)
{
    auto r = NuovaRigaXML<TR_Rep_Man_Vac>(vaccinazione, codiceAzienda, db, codiceMansione, codiceReparto, codici);
    r->m_COD_VAC = InteroFiglioXML(vaccinazione, "vaccinazione");
    r->m_TIP_OBB = InteroFiglioXML(vaccinazione, "obbligatorieta");
    return r;
}

int TR_Rep_Man_Vac::ConfrontaImportazione(TR_Rep_Man_Vac &memorizzato, const TR_Rep_Man_Vac &importato,
                                          QStringList *log)
{
    return ConfrontaColonne(memorizzato, importato, log);
}

bool TR_Rep_Man_Des::ScriviXML(pugi::xml_node elemento, CacheVoci *)
{
    FiglioXML(elemento, "descrizione", SenzaControlliAgliEstremi(m_DES_MAN));
    return true;
}

std::unique_ptr<TR_Rep_Man_Des> TR_Rep_Man_Des::LeggiXML(const pugi::xml_node &elemento, int codiceAzienda,
                                                         Database *db, int codiceMansione, int codiceReparto,
                                                         CacheCodici *codici)
{
    auto r = NuovaRigaXML<TR_Rep_Man_Des>(elemento, codiceAzienda, db, codiceMansione, codiceReparto, codici);
    r->m_DES_MAN = TestoFiglioXML(elemento, "descrizione");
    return r;
}

int TR_Rep_Man_Des::ConfrontaImportazione(TR_Rep_Man_Des &memorizzato, const TR_Rep_Man_Des &importato,
                                          QStringList *log)
{
    return ConfrontaColonne(memorizzato, importato, log);
}

} // namespace vorkan::records
