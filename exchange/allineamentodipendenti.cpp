#include "exchange/allineamentodipendenti.h"

#include "core/db/database.h"
#include "core/files/documentoxml.h"
#include "core/filters/filtri_dipendente.h"
#include "core/filters/filtri_visita.h"
#include "core/filters/termini.h"
#include "exchange/allineamento.h"
#include "records/company/dipstorico.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/dipendente_sottorecord.h"
#include "records/employee_visit/dipendenteallegati.h"
#include "records/employee_visit/elementivisitaxml.h"
#include "records/employee_visit/letturainsieme.h"
#include "records/employee_visit/vis_acc_int.h"
#include "records/employee_visit/vis_allergie.h"
#include "records/employee_visit/vis_anam_per.h"
#include "records/employee_visit/vis_anam_testo.h"
#include "records/employee_visit/vis_infortuni.h"
#include "records/employee_visit/vis_normopatologie.h"
#include "records/employee_visit/vis_sottorecord.h"
#include "records/employee_visit/visita.h"
#include "services/ricerchedipendenti.h"

#include <pugixml.hpp>

#include <QHash>
#include <QList>

#include <array>
#include <memory>
#include <optional>
#include <unordered_set>
#include <utility>

namespace vorkan::exchange {

using namespace core;
using namespace records;

namespace {

constexpr int kAsterischi = 27;
constexpr double kSomiglianzaMinima = 65.0;

QString DellAzienda(const QString &nome, int codiceAzienda)
{
    return u"Dipendente "_qs + nome + u" dell' azienda "_qs + QString::number(codiceAzienda);
}

// A key column as the filter's statement compares it: a value left empty selects any row;
// the engine's text comparison ignores trailing blanks.
bool ComeFiltro(int cercato, int valore) { return cercato == 0 || cercato == valore; }
bool ComeFiltro(const QDate &cercato, const QDate &valore) { return !termini::IsData(cercato) || cercato == valore; }
QStringView SenzaSpaziFinali(const QString &t)
{
    QStringView v(t);
    while (!v.isEmpty() && v.back() == u' ')
        v.chop(1);
    return v;
}
bool ComeFiltro(const QString &cercato, const QString &valore)
{
    return cercato.isEmpty() || SenzaSpaziFinali(cercato) == SenzaSpaziFinali(valore);
}

// How the incoming employee was matched.
enum class Corrispondenza { Nessuna, Stessa, Simile };

// The first by name of the company's employees read together that the test selects;
// nullptr when none does, or with `unico` when not exactly one does.
template<class Test> TR_Dipendente *PrimoPerNome(const TRL_Dipendente &tutti, bool unico, Test &&test)
{
    TR_Dipendente *trovato = nullptr;
    int trovati = 0;
    for (int i = 0; i < tutti.Conta(); ++i) {
        TR_Dipendente *d = tutti.Elemento(i);
        if (!test(*d))
            continue;
        ++trovati;
        if (!trovato || d->GetNOM_DIP() < trovato->GetNOM_DIP())
            trovato = d;
    }
    return unico && trovati != 1 ? nullptr : trovato;
}

// The stored employee the incoming one is, `trovato`: among the company's employees read
// together (`tutti`, when given) or through statements into `righe`. Fiscal code first;
// then exact name and birth date, both given; then, only without a fiscal code on either
// side, the first active employee of the birth date whose name is alike enough.
Corrispondenza Cerca(TRL_Dipendente &righe, const TRL_Dipendente *tutti, const TR_Dipendente &importato,
                     int codiceAzienda, TR_Dipendente *&trovato)
{
    trovato = nullptr;
    const auto carica = [&](const TFiltroDipendente &f, bool unico) {
        if (righe.Carica(f, u"NOM_DIP"_qs, unico))
            return true;
        if (!righe.GetUltimoErrore().isEmpty())
            throw AllineamentoAnnullato{righe.GetUltimoErrore()};
        return false;
    };
    const QString fiscale = importato.GetCOD_FIS().trimmed();
    if (!fiscale.isEmpty()) {
        if (tutti) {
            trovato = PrimoPerNome(*tutti, false,
                                   [&](const TR_Dipendente &d) { return ComeFiltro(fiscale, d.GetCOD_FIS()); });
        } else {
            TFiltroDipendente f;
            f.SetCOD_AZI(codiceAzienda);
            f.SetCOD_FIS(fiscale);
            if (carica(f, false))
                trovato = righe.Elemento(0);
        }
        if (trovato)
            return Corrispondenza::Stessa;
    }
    const QString nome = importato.GetNOM_DIP();
    const QDate nascita = importato.GetDAT_NAS();
    // An empty name or birth date is no evidence of its own.
    if (nome.trimmed().isEmpty() || !nascita.isValid())
        return Corrispondenza::Nessuna;
    if (tutti) {
        trovato = PrimoPerNome(*tutti, true, [&](const TR_Dipendente &d) {
            return ComeFiltro(nome, d.GetNOM_DIP()) && ComeFiltro(nascita, d.GetDAT_NAS());
        });
    } else {
        TFiltroDipendente f;
        f.SetCOD_AZI(codiceAzienda);
        f.SetDescrizione(nome);
        f.SetDAT_NAS(nascita);
        if (carica(f, true))
            trovato = righe.Elemento(0);
    }
    if (trovato)
        return Corrispondenza::Stessa;
    if (!fiscale.isEmpty())
        return Corrispondenza::Nessuna;
    TFiltroDipendente simili;
    simili.SetCOD_AZI(codiceAzienda);
    simili.SetDAT_NAS(nascita);
    simili.SetSoloAttivi(true);
    if (!carica(simili, false))
        return Corrispondenza::Nessuna;
    for (int i = 0; i < righe.Conta(); ++i) {
        TR_Dipendente &d = *righe.Elemento(i);
        if (d.GetCOD_FIS().trimmed().isEmpty()
            && services::CalcolaSomiglianzaTesti(nome, d.GetNOM_DIP()) >= kSomiglianzaMinima) {
            trovato = &d;
            return Corrispondenza::Simile;
        }
    }
    return Corrispondenza::Nessuna;
}

using Tabella = LetturaInsieme::Tabella;
using Righe = LetturaInsieme::Righe;

// The lookup of a visit sub-record: the visit and company, and what the row's key adds.
// Colonne hands each key column of two rows to v, with the filter's setter of it.
template<class R> struct UnaRigaPerVisita {
    using Filtro = TFiltroVisita;
    static constexpr bool perChiave = false;
    template<class V> static void Colonne(const R &, const R &, V &&) { }
};
#define VORKAN_CHIAVE_VISITA(classe, filtro, colonne)                                                                  \
    template<> struct UnaRigaPerVisita<classe> {                                                                       \
        using Filtro = filtro;                                                                                         \
        static constexpr bool perChiave = true;                                                                        \
        template<class V> static void Colonne(const classe &a, const classe &b, V &&v) { colonne }                     \
    };
#define VORKAN_COLONNA(colonna)                                                                                        \
    v(a.Get##colonna(), b.Get##colonna(), [](Filtro &f, const auto &x) { f.Set##colonna(x); });
VORKAN_CHIAVE_VISITA(TR_Vis_Rischio, TFiltroVisitaRischio, VORKAN_COLONNA(COD_RIS))
VORKAN_CHIAVE_VISITA(TR_Vis_Protezione, TFiltroVisitaProtezione, VORKAN_COLONNA(COD_PRO))
VORKAN_CHIAVE_VISITA(TR_Vis_Allergia, TFiltroVisitaAllergia, VORKAN_COLONNA(COD_ALL))
VORKAN_CHIAVE_VISITA(TR_Vis_Cancerogeni, TFiltroVisitaCancerogeni, VORKAN_COLONNA(COD_SOS))
VORKAN_CHIAVE_VISITA(TR_Vis_Sostanza_Stupefacente, TFiltroVisitaSostStup, VORKAN_COLONNA(COD_SOS))
VORKAN_CHIAVE_VISITA(TR_Vis_Infortunio, TFiltroVisitaInfortunio, VORKAN_COLONNA(DAT_INF) VORKAN_COLONNA(DES_INF))
VORKAN_CHIAVE_VISITA(TR_Vis_Lav_Prec, TFiltroVisitaLavoroPrecedente,
                     VORKAN_COLONNA(DAT_INI) VORKAN_COLONNA(DAT_FIN) VORKAN_COLONNA(PERIODO))
VORKAN_CHIAVE_VISITA(TR_Vis_Mal_Pro, TFiltroVisitaMalattiaProfessionale,
                     VORKAN_COLONNA(DES_MAL) VORKAN_COLONNA(DAT_MAL) VORKAN_COLONNA(IDENT))
VORKAN_CHIAVE_VISITA(TR_Vis_Prg_Srv_San, TFiltroVisitaPrgSrvSan, VORKAN_COLONNA(COD_ESA) VORKAN_COLONNA(COD_SCA))
VORKAN_CHIAVE_VISITA(TR_Vis_Vaccinazione, TFiltroVisitaVaccinazione, VORKAN_COLONNA(COD_VAC) VORKAN_COLONNA(DAT_VAC))
#undef VORKAN_COLONNA
#undef VORKAN_CHIAVE_VISITA

template<class R> void ImpostaChiave(typename UnaRigaPerVisita<R>::Filtro &f, const R &r)
{
    if constexpr (UnaRigaPerVisita<R>::perChiave)
        f.SetCOD_VIS(r.GetCOD_VIS());
    UnaRigaPerVisita<R>::Colonne(r, r, [&](const auto &x, const auto &, auto imposta) { imposta(f, x); });
}

// Whether the stored row is one the statement of the incoming row's key selects.
template<class R> bool StessaChiave(const R &memorizzato, const R &importato)
{
    bool uguale = true;
    UnaRigaPerVisita<R>::Colonne(importato, memorizzato,
                                 [&](const auto &x, const auto &y, auto) { uguale = uguale && ComeFiltro(x, y); });
    return uguale;
}

// The stored row found among the rows read together, seen by AllineaRecord as a list.
template<class R> class RigaLetta
{
public:
    explicit RigaLetta(R *riga)
        : m_riga(riga)
    { }
    template<class F> bool Carica(const F &, bool) const { return m_riga != nullptr; }
    QString GetUltimoErrore() const { return {}; }
    R *Elemento(int) const { return m_riga; }

private:
    R *m_riga;
};

// The sub-records of one stored visit read together with the company's employees (see
// LetturaInsieme), each table's rows taken once, on first use. A table whose rows were
// not read, or which this alignment has written to, goes by its own statement again.
class RigheVisita
{
public:
    RigheVisita(LetturaInsieme *insieme, int visita, int azienda)
        : m_insieme(insieme)
        , m_visita(visita)
        , m_azienda(azienda)
    { }

    // nullptr: by statement.
    Righe *Di(Tabella t)
    {
        const auto i = size_t(t);
        if (!m_insieme || m_scartate[i])
            return nullptr;
        if (!m_righe[i]) {
            m_righe[i] = m_insieme->Prendi(t, m_visita, m_azienda);
            if (!m_righe[i]) {
                m_scartate[i] = true;
                return nullptr;
            }
            if (t == Tabella::Vaccinazioni)
                for (const auto &r : *m_righe[i])
                    static_cast<TR_Vis_Vaccinazione &>(*r).UsaRegoleScadenza(m_insieme->RegoleVaccinazioni());
        }
        return &*m_righe[i];
    }
    void Scarta(Tabella t) { m_scartate[size_t(t)] = true; }

private:
    LetturaInsieme *m_insieme;
    int m_visita;
    int m_azienda;
    std::array<std::optional<Righe>, LetturaInsieme::NumeroTabelle> m_righe;
    std::array<bool, LetturaInsieme::NumeroTabelle> m_scartate{};
};

// A visit sub-record merged into the visit's row of its key while changes are tracked
// (for protections the record's comparison never reports a change), or added where the
// visit has none. The stored rows are `lette` when read together, else the statement's.
// True when the rows read together still stand as stored.
template<class R, class L, auto Carica>
bool AllineaRigaVisita(ContestoAllineamento &c, TMyRecord &letto, int codiceAzienda, int codiceVisita,
                       const QString &etichetta, Righe *lette)
{
    R &importato = static_cast<R &>(letto);
    const auto inserisci = [&] {
        if (c.Salva(importato))
            c.Log(etichetta + QString::fromUtf16(kEsitiSottoRecord.inserito));
        else
            c.LogRiga(etichetta + QString::fromUtf16(kEsitiSottoRecord.inserimentoFallito),
                      importato.GetUltimoErrore());
        return false;
    };
    if (lette) {
        R *memorizzato = nullptr;
        for (const auto &riga : *lette)
            if (StessaChiave(static_cast<R &>(*riga), importato)) {
                memorizzato = &static_cast<R &>(*riga);
                break;
            }
        if (!c.tracciaModifiche())
            return memorizzato ? true : inserisci();
        RigaLetta<R> righe(memorizzato);
        const EsitoAllineamento esito = AllineaRecord(c, importato, righe, nullptr, false, etichetta);
        return esito == EsitoAllineamento::Invariato || esito == EsitoAllineamento::Aggiornato;
    }
    using Filtro = typename UnaRigaPerVisita<R>::Filtro;
    Filtro filtro;
    filtro.SetCOD_AZI(codiceAzienda);
    filtro.SetCodice(codiceVisita);
    ImpostaChiave(filtro, importato);
    ListaPerFiltro<L, Filtro, Carica> righe(c.db());
    if (!c.tracciaModifiche()) {
        // The office's row holds: only a missing one is added.
        if (righe.Carica(filtro, false))
            return false;
        if (!righe.GetUltimoErrore().isEmpty())
            throw AllineamentoAnnullato{righe.GetUltimoErrore()};
        return inserisci();
    }
    (void)AllineaRecord(c, importato, righe, filtro, false, etichetta);
    return false;
}

struct SottoRecordVisita {
    const char *elemento;
    const char16_t *etichetta;
    Tabella tabella;
    bool (*allinea)(ContestoAllineamento &, TMyRecord &, int, int, const QString &, Righe *);
};

#define VORKAN_UNA_RIGA(classe, lista) &AllineaRigaVisita<classe, lista, &lista::CaricaPerVisita>
#define VORKAN_PER_CHIAVE(classe, lista) &AllineaRigaVisita<classe, lista, &lista::CaricaPerChiave>
// The sub-records that a stored visit merges.
constexpr SottoRecordVisita kRigheVisita[] = {
    {"anamnesiPatologica", u" anamnesi patologica", Tabella::AnamPat,
     VORKAN_UNA_RIGA(TR_Vis_Anam_Pat, TRL_Vis_Anam_Pat)},
    {"anamnesiFamiliare", u" anamnesi familiare", Tabella::AnamFam, VORKAN_UNA_RIGA(TR_Vis_Anam_Fam, TRL_Vis_Anam_Fam)},
    {"anamnesiPersonale", u" anamnesi personale", Tabella::AnamPer, VORKAN_UNA_RIGA(TR_Vis_Anam_Per, TRL_Vis_Anam_Per)},
    {"invalidita", u" invalidità", Tabella::Invalidita, VORKAN_UNA_RIGA(TR_Vis_Invalidita, TRL_Vis_Invalidita)},
    {"normopatologie", u" normopatologie", Tabella::Normopatologia,
     VORKAN_UNA_RIGA(TR_Vis_Normopatologia, TRL_Vis_Normopatologia)},
    {"allergia", u" allergie", Tabella::Allergie, VORKAN_PER_CHIAVE(TR_Vis_Allergia, TRL_Vis_Allergie)},
    {"protezione", u" protezione", Tabella::Protezioni, VORKAN_PER_CHIAVE(TR_Vis_Protezione, TRL_Vis_Protezione)},
    {"rischio", u" rischio", Tabella::Rischi, VORKAN_PER_CHIAVE(TR_Vis_Rischio, TRL_Vis_Rischio)},
    {"cancerogeni", u" cancerogeni", Tabella::Cancerogeni, VORKAN_PER_CHIAVE(TR_Vis_Cancerogeni, TRL_Vis_Cancerogeni)},
    {"sostanzeStupefacenti", u" sost. stup.", Tabella::SostanzeStupefacenti,
     VORKAN_PER_CHIAVE(TR_Vis_Sostanza_Stupefacente, TRL_Vis_Sostanza_Stupefacente)},
    {"infortunio", u" infortunio", Tabella::Infortuni, VORKAN_PER_CHIAVE(TR_Vis_Infortunio, TRL_Vis_Infortunio)},
    {"anamnesiLavorativa", u" anam. lav.", Tabella::LavoriPrecedenti,
     VORKAN_PER_CHIAVE(TR_Vis_Lav_Prec, TRL_Vis_Lav_Prec)},
    {"malattieProfessionali", u" malattia professionale", Tabella::MalattieProfessionali,
     VORKAN_PER_CHIAVE(TR_Vis_Mal_Pro, TRL_Vis_Mal_Pro)},
    {"programmaSorveglianzaSanitaria", u" pss", Tabella::Programma,
     VORKAN_PER_CHIAVE(TR_Vis_Prg_Srv_San, TRL_Vis_Prg_Srv_San)},
    {"vaccinazione", u" vaccinazione", Tabella::Vaccinazioni,
     &AllineaRigaVisita<TR_Vis_Vaccinazione, TRL_Vis_Vaccinazione, &TRL_Vis_Vaccinazione::CaricaPerFiltro>},
};
#undef VORKAN_UNA_RIGA
#undef VORKAN_PER_CHIAVE

// What the outcome lines of a visit's exam modules name them.
constexpr std::pair<const char *, const char16_t *> kEtichetteModuli[] = {
    {"esitoAllegato3b", u" esiti allegato 3b"}, {"audiometria", u" audio"}, {"spirometria", u" spiro"},
    {"audit", u" audit"}, {"testDroghe", u" test droghe"}, {"visMedDroghe", u" vmis. med. droghe"},
    {"visQuestVdt", u" ques. vdt"}, {"visDisNas", u" dis. nas."}, {"visVisiotest", u" visiotest"},
    {"visTitmus", u" titmus"}, {"visRachide", u" Rachide"}, {"visAGE", u" AGE"},
    {"visArtiSuperiori", u" Arti Superiori"}, {"visVestibolare", u" Vestibolare"},
    {"visQueLavNot", u" Quest.Lav.Not."}, {"visQueMusSch", u" Quest.Mus.Sch."}, {"visMatriceWest", u" Matrice West"},
};

QString EtichettaModulo(const pugi::xml_node &elemento)
{
    for (const auto &[nome, etichetta] : kEtichetteModuli)
        if (HaNome(elemento, nome))
            return QString::fromUtf16(etichetta);
    return u' ' + QString::fromUtf8(elemento.name());
}

// What one department's alignment reads once: the company's employees, among whom the
// incoming ones are looked for; the department's employees' visits with the visits'
// sub-records (see LetturaInsieme); the exam types' descriptions as met. An employee met a
// second time, or a reading that failed, goes by statements again.
class RigheReparto
{
public:
    RigheReparto(ContestoAllineamento &c, int codiceAzienda, int codiceReparto)
    {
        std::vector<int> dipendenti;
        try {
            const fb::ResultSet righe = c.db()->Seleziona(
                ComandoSql(u"SELECT COD_DIP FROM DIPENDENTI WHERE COD_AZI = "_qs)
                    .Parametro(codiceAzienda)
                    .Testo(u" AND COD_REP = "_qs)
                    .Parametro(codiceReparto));
            for (int i = 0; i < righe.ContaRighe(); ++i)
                dipendenti.push_back(righe.valore(i, 0).toInt());
        } catch (const fb::Error &) {
            return;
        }
        // The whole company's employees, among whom the incoming ones are looked for.
        auto tutti = std::make_unique<TRL_Dipendente>(c.db());
        TFiltroDipendente f;
        f.SetCOD_AZI(codiceAzienda);
        if (tutti->Carica(f, u"NOM_DIP"_qs, false) || tutti->GetUltimoErrore().isEmpty())
            m_dipendenti = std::move(tutti);
        if (dipendenti.empty())
            return;
        // The stored visits whoever signed them: the import matches against all of them.
        m_insieme = std::make_unique<LetturaInsieme>(c.db(), dipendenti, false, true, VisibilitaVisite::Tutte());
        if (!m_insieme->Letta())
            m_insieme.reset();
    }

    // The stored visits of the employee, once; nothing when they go by statement.
    std::optional<Righe> Visite(int dipendente)
    {
        if (!m_insieme || !m_insieme->Servi(dipendente, false, true, VisibilitaVisite::Tutte()))
            return std::nullopt;
        return m_insieme->Prendi(Tabella::Visite, dipendente);
    }
    LetturaInsieme *Insieme() const { return m_insieme.get(); }

    // The company's employees as stored now; nullptr when they go by statement.
    const TRL_Dipendente *Dipendenti() const { return m_dipendentiScartati ? nullptr : m_dipendenti.get(); }
    // An employee added in this pass, found by the next ones.
    void Aggiunto(std::unique_ptr<TR_Dipendente> dipendente)
    {
        if (m_dipendenti)
            (void)m_dipendenti->Aggiungi(std::move(dipendente));
    }
    // A change read in but not saved: the employees go by statement from now on (the rows
    // stay, as the employee being aligned is one of them).
    void ScartaDipendenti() { m_dipendentiScartati = true; }

    QString DescrizioneEsame(TR_Visita &v)
    {
        const auto it = m_esami.constFind(v.GetCOD_ESA());
        if (it != m_esami.cend())
            return *it;
        const TR_Esame *esame = v.GetEsame();
        const QString descrizione = esame ? esame->GetDESCRIZ() : QString();
        m_esami.insert(v.GetCOD_ESA(), descrizione);
        return descrizione;
    }

private:
    std::unique_ptr<LetturaInsieme> m_insieme;
    std::unique_ptr<TRL_Dipendente> m_dipendenti;
    bool m_dipendentiScartati = false;
    QHash<int, QString> m_esami;
};

class AllineamentoDipendente
{
public:
    AllineamentoDipendente(ContestoAllineamento &c, RigheReparto &lette, int codiceAzienda, int codiceReparto)
        : m_c(c)
        , m_lette(lette)
        , m_azienda(codiceAzienda)
        , m_reparto(codiceReparto)
    { }

    void Allinea(const pugi::xml_node &nodo)
    {
        std::unique_ptr<TR_Dipendente> importato = TR_Dipendente::LeggiXML(nodo, m_azienda, m_reparto, false, m_c.db(),
                                                                           &m_c.codici());
        m_nome = importato->GetNOM_DIP();
        // A code-table entry that could not be added left a code 0: merging it would clear the stored one.
        if (!importato->GetUltimoErrore().isEmpty()) {
            m_c.LogRiga(u"Dipendente "_qs + m_nome + u" importazione => ERRORE"_qs, importato->GetUltimoErrore());
            return;
        }
        TRL_Dipendente righe(m_c.db());
        TR_Dipendente *memorizzato = nullptr;
        const Corrispondenza trovato = Cerca(righe, m_lette.Dipendenti(), *importato, m_azienda, memorizzato);
        int codice = 0;
        if (trovato == Corrispondenza::Stessa) {
            codice = aggiorna(*memorizzato, *importato);
            if (codice != 0)
                m_visite = m_lette.Visite(codice);
        } else {
            if (trovato == Corrispondenza::Simile) {
                const TR_Dipendente &simile = *memorizzato;
                m_c.Log(u"Dipendente "_qs + m_nome + u" simile a "_qs + simile.GetNOM_DIP() + u" dell' azienda "_qs
                        + QString::number(m_azienda) + u": inserito come nuovo, verificare"_qs);
                m_c.riepilogo().Aggiungi(RiepilogoImportazione::Dipendenti, RiepilogoImportazione::InConflitto,
                                         DellAzienda(m_nome, m_azienda));
            }
            codice = inserisci(*importato);
            // A new employee has no stored visits to look up.
            m_visite.emplace();
            if (codice != 0)
                m_lette.Aggiunto(std::move(importato));
        }
        if (codice == 0) {
            m_c.Log(u"ATTENZIONE!!! Il dipendente "_qs + m_nome
                    + u" non ha restituito un codice dipendente valido e quindi le sue informazioni e quelle delle sue "
                      u"visite non sono state aggiornate."_qs);
            return;
        }
        QList<AllegatoDipendente> allegati;
        if (QString motivo; !LeggiAllegatiDipendente(nodo, allegati, motivo))
            m_c.LogRiga(u"Dipendente "_qs + m_nome + u" allegati => ERRORE"_qs, motivo);
        else if (!allegati.isEmpty())
            m_c.allegatiInAttesa().append({m_azienda, codice, m_nome, allegati});
        for (const pugi::xml_node figlio : nodo.children()) {
            if (HaNome(figlio, "esame"))
                allineaVisita(figlio, codice);
            else
                AllineaSottoRecordDipendente(figlio, codice);
        }
        ricollegaVisiteNuove();
    }

private:
    // The stored employee's key; nothing of him changes when he is in conflict (0).
    int aggiorna(TR_Dipendente &memorizzato, const TR_Dipendente &importato)
    {
        const QString nome = memorizzato.GetNOM_DIP();
        m_c.Intestazione(u"Inizio controllo dipendente"_qs, nome, kAsterischi);
        if (m_c.InConflitto(memorizzato.GetLAST_MODIFIED(), memorizzato.GetLAST_MODIFIED_HOUR(),
                            importato.GetLAST_MODIFIED(), importato.GetLAST_MODIFIED_HOUR())) {
            const QString riga = DellAzienda(nome, memorizzato.GetCOD_AZI());
            m_c.Log(riga + u" in CONFLITTO => AVVERTIMENTO"_qs);
            m_c.riepilogo().Aggiungi(RiepilogoImportazione::Dipendenti, RiepilogoImportazione::InConflitto, riga);
            return 0;
        }
        QStringList campi;
        if (memorizzato.ConfrontaImportazione(importato, &campi) == 2) {
            m_c.Log(campi);
            if (m_c.Salva(memorizzato)) {
                m_c.Log(u"Dipendente "_qs + nome + u" aggionamento => OK"_qs);
                m_c.riepilogo().Aggiungi(RiepilogoImportazione::Dipendenti, RiepilogoImportazione::Aggiornate,
                                         nome + u" azienda "_qs + QString::number(m_azienda));
            } else {
                m_c.LogRiga(u"Dipendente "_qs + nome + u" aggionamento => ERRORE"_qs, memorizzato.GetUltimoErrore());
                m_lette.ScartaDipendenti();
            }
        }
        return memorizzato.GetCOD_DIP();
    }

    // The new key; 0 when the insert failed.
    int inserisci(TR_Dipendente &importato)
    {
        if (!m_c.Salva(importato)) {
            m_c.LogRiga(u"Dipendente "_qs + m_nome + u" inserimento nuovo dipendente => ERRORE"_qs,
                        importato.GetUltimoErrore());
            return 0;
        }
        m_c.Log(u"Dipendente "_qs + m_nome + u" inserito come nuovo dipendente => OK"_qs);
        m_c.riepilogo().Aggiungi(RiepilogoImportazione::Dipendenti, RiepilogoImportazione::Inserite,
                                 m_nome + u" azienda "_qs + QString::number(m_azienda));
        return importato.GetCOD_DIP();
    }

    // A history, risk, programme or vaccination row, merged into the stored row of its key
    // or added (the stored rows of a new employee are none).
    void AllineaSottoRecordDipendente(const pugi::xml_node &figlio, int codice)
    {
        const auto allinea = [&](auto &importato, auto &righe, auto &filtro, const char16_t *cosa,
                                 const TestiEsito &esiti = kEsitiSottoRecord) {
            filtro.SetCOD_AZI(m_azienda);
            (void)AllineaRecord(m_c, importato, righe, filtro, false,
                                u"Dipendente "_qs + QString::fromUtf16(cosa) + m_nome, esiti);
        };
        if (HaNome(figlio, "dipendenteStorico")) {
            auto r = TR_Dip_Storico::ImportaXML(figlio, m_azienda, m_c.db(), codice, &m_c.codici());
            TFiltroDipendente f;
            f.SetCodice(codice);
            f.SetDAT_STO(r->GetDAT_STO());
            TRL_Dip_Storico righe(m_c.db());
            allinea(*r, righe, f, u"storico ",
                    TestiEsito{kEsitiSottoRecord.aggiornato, kEsitiSottoRecord.aggiornamentoFallito,
                               kEsitiSottoRecord.inserito, u" storico inserimento => ERRORE"});
        } else if (HaNome(figlio, "dipendenteRischio")) {
            auto r = TR_Dip_Ris::LeggiXML(figlio, m_azienda, codice, m_c.db());
            TFiltroDipendenteRischio f;
            f.SetCOD_DIP(codice);
            f.SetCOD_RIS(r->GetCOD_RIS());
            ListaPerFiltro<TRL_Dip_Ris, TFiltroDipendenteRischio, &TRL_Dip_Ris::CaricaPerFiltro> righe(m_c.db());
            allinea(*r, righe, f, u"rischio ");
        } else if (HaNome(figlio, "dipendentePSS")) {
            auto r = TR_Dip_Prg_Srv_San::LeggiXML(figlio, m_azienda, codice, m_c.db());
            TFiltroDipendentePSS f;
            f.SetCOD_DIP(codice);
            f.SetCOD_ESA(r->GetCOD_ESA());
            ListaPerFiltro<TRL_Dip_Prg_Srv_San, TFiltroDipendentePSS, &TRL_Dip_Prg_Srv_San::CaricaPerFiltro> righe(
                m_c.db());
            allinea(*r, righe, f, u"PSS ");
        } else if (HaNome(figlio, "dipendenteVac")) {
            auto r = TR_Dip_Vaccinazioni::LeggiXML(figlio, m_azienda, codice, m_c.db());
            TFiltroDipendenteVaccinazione f;
            f.SetCOD_DIP(codice);
            f.SetCOD_VAC(r->GetCOD_VAC());
            ListaPerFiltro<TRL_Dip_Vaccinazioni, TFiltroDipendenteVaccinazione, &TRL_Dip_Vaccinazioni::CaricaPerFiltro>
                righe(m_c.db());
            allinea(*r, righe, f, u"Vaccinazione ");
        }
    }

    QString etichettaVisita(TR_Visita &v) const
    {
        return u"Visita "_qs + m_lette.DescrizioneEsame(v) + u" del "_qs + v.GetDAT_VIS().toString(u"dd/MM/yyyy"_qs)
            + u" di "_qs + m_nome;
    }

    // The visit's label from its exam type and date texts as they came.
    QString comeRicevuta(const pugi::xml_node &esame) const
    {
        return u"Visita "_qs + TestoNodoXml(esame.child("tipoEsame")) + u" del "_qs
            + TestoNodoXml(esame.child("dataVisita")) + u" di "_qs + m_nome;
    }

    void allineaVisita(const pugi::xml_node &esame, int codiceDipendente)
    {
        const QString codiceRicevuto = TestoNodoXml(esame.child("codice")).trimmed();
        std::unique_ptr<TR_Visita> importata = TR_Visita::LeggiXML(esame, false, m_azienda, codiceDipendente, false,
                                                                   m_c.db(), &m_c.codici());
        if (!importata->GetUltimoErrore().isEmpty()) {
            m_c.LogRiga(comeRicevuta(esame) + u" importazione => ERRORE"_qs, importata->GetUltimoErrore());
            return;
        }
        TRL_Visita righe(m_c.db());
        if (TR_Visita *trovata = cercaVisita(*importata, codiceDipendente, righe)) {
            TR_Visita &memorizzata = *trovata;
            // Its sub-records from the reading only when it came from there.
            RigheVisita lette(m_visite && !m_visiteNuove.contains(memorizzata.GetCOD_VIS()) ? m_lette.Insieme()
                                                                                            : nullptr,
                              memorizzata.GetCOD_VIS(), m_azienda);
            const QString v = etichettaVisita(memorizzata);
            m_c.Log(QStringList{QString(kAsterischi, u'*'), u"Inizio controllo esame"_qs, v, QString(kAsterischi, u'*'),
                                QString()});
            if (m_c.InConflitto(memorizzata.GetLAST_MODIFIED(), memorizzata.GetLAST_MODIFIED_HOUR(),
                                importata->GetLAST_MODIFIED(), importata->GetLAST_MODIFIED_HOUR())) {
                m_c.Log(v + u" in CONFLITTO => AVVERTIMENTO"_qs);
                m_c.riepilogo().Aggiungi(RiepilogoImportazione::Visite, RiepilogoImportazione::InConflitto, v);
                return;
            }
            // Without change tracking the office's visits are the ones that hold.
            QStringList campi;
            if (m_c.tracciaModifiche() && memorizzata.ConfrontaImportazione(*importata, &campi) == 2) {
                m_c.Log(campi);
                if (m_c.Salva(memorizzata)) {
                    m_c.Log(v + u" aggionamento => OK"_qs);
                    m_c.riepilogo().Aggiungi(RiepilogoImportazione::Visite, RiepilogoImportazione::Aggiornate, v);
                } else {
                    m_c.LogRiga(v + u" aggionamento => ERRORE"_qs, memorizzata.GetUltimoErrore());
                    // The row read holds what was not saved: the employee's later visits are read again.
                    m_visiteScartate = true;
                }
            }
            const int codiceVisita = memorizzata.GetCOD_VIS();
            allineaModuli(esame, codiceVisita, lette);
            collega(esame, codiceVisita);
            if (m_visiteScartate)
                m_visite.reset();
            return;
        }
        const QString v = etichettaVisita(*importata);
        if (!m_c.Salva(*importata)) {
            m_c.LogRiga(v + u" inserimento => ERRORE"_qs, importata->GetUltimoErrore());
            return;
        }
        m_c.Log(v + u" inserimento => OK"_qs);
        m_c.riepilogo().Aggiungi(RiepilogoImportazione::Visite, RiepilogoImportazione::Inserite, v);
        bool intero = false;
        if (const int ricevuto = codiceRicevuto.toInt(&intero); intero)
            m_nuoveChiavi.insert(ricevuto, importata->GetCOD_VIS());
        inserisciRigheVisita(esame, importata->GetCOD_VIS(), v);
        collega(esame, importata->GetCOD_VIS());
        // A later element of the same visit finds it, its sub-records by statement.
        if (m_visite) {
            m_visiteNuove.insert(importata->GetCOD_VIS());
            m_visite->push_back(std::move(importata));
        }
    }

    // The stored visit of the exam type and day: the only one, as the statement of the
    // filter asks, among the employee's visits read together or by that statement into righe.
    TR_Visita *cercaVisita(const TR_Visita &importata, int codiceDipendente, TRL_Visita &righe)
    {
        if (m_visite) {
            TR_Visita *trovata = nullptr;
            int trovate = 0;
            for (const auto &riga : *m_visite) {
                auto &v = static_cast<TR_Visita &>(*riga);
                if (v.GetCOD_AZI() == m_azienda && ComeFiltro(importata.GetCOD_ESA(), v.GetCOD_ESA())
                    && ComeFiltro(importata.GetDAT_VIS(), v.GetDAT_VIS())) {
                    trovata = &v;
                    ++trovate;
                }
            }
            return trovate == 1 ? trovata : nullptr;
        }
        TFiltroVisita filtro;
        // The stored visit whoever signed it: else a second import adds it again.
        filtro.SetVisibilita(VisibilitaVisite::Tutte());
        filtro.SetCOD_AZI(m_azienda);
        filtro.SetCOD_DIP(codiceDipendente);
        filtro.SetCOD_ESA(importata.GetCOD_ESA());
        filtro.SetDAT_VIS_DA(importata.GetDAT_VIS());
        filtro.SetDAT_VIS_A(importata.GetDAT_VIS());
        if (righe.Carica(filtro, {}, false, true))
            return righe.Elemento(0);
        if (!righe.GetUltimoErrore().isEmpty())
            throw AllineamentoAnnullato{righe.GetUltimoErrore()};
        return nullptr;
    }

    // The exam modules of a stored visit, each merged into the visit's row of its kind
    // while changes are tracked, or added where the visit has none.
    void allineaModuli(const pugi::xml_node &esame, int codiceVisita, RigheVisita &lette)
    {
        const QString v = comeRicevuta(esame);
        for (const pugi::xml_node figlio : esame.children()) {
            const ElementoVisitaXML *elemento = ElementoVisitaXMLDi(figlio.name());
            if (elemento && elemento->gruppo == ElementoVisitaXML::SottoRecord) {
                AllineaSottoRecordVisita(*elemento, figlio, codiceVisita, v, lette);
                continue;
            }
            const OperazioniModuloEsame *op = elemento && elemento->gruppo != ElementoVisitaXML::SottoRecord
                ? OperazioniModulo(elemento->modulo)
                : nullptr;
            if (!op || !op->caricaPerVisita || !op->confronta)
                continue;
            const QString etichetta = v + EtichettaModulo(figlio);
            QString motivo;
            std::unique_ptr<TMyRecord> importato = LeggiElementoVisitaXML(*elemento, figlio, m_azienda, codiceVisita,
                                                                          m_c.db(), motivo);
            if (!importato) {
                if (!motivo.isEmpty())
                    m_c.LogRiga(etichetta + u" inserimento => ERRORE"_qs, motivo);
                continue;
            }
            TFiltroVisita filtro;
            filtro.SetCOD_AZI(m_azienda);
            filtro.SetCodice(codiceVisita);
            const std::unique_ptr<TMyRecordList> righe = op->caricaPerVisita(m_c.db(), filtro, true);
            if (righe->Conta() == 1) {
                TMyRecord &memorizzato = *static_cast<TMyRecord *>(righe->Elemento(0));
                QStringList campi;
                if (!m_c.tracciaModifiche() || op->confronta(memorizzato, *importato, &campi) != 2)
                    continue;
                m_c.Log(campi);
                if (m_c.Salva(memorizzato))
                    m_c.Log(etichetta + u" aggionamento => OK"_qs);
                else
                    m_c.LogRiga(etichetta + u" aggionamento => ERRORE"_qs, memorizzato.GetUltimoErrore());
            } else if (!righe->GetUltimoErrore().isEmpty()) {
                // Unreadable, or several rows where the visit has one: none is added beside them.
                m_c.LogRiga(etichetta + u" aggionamento => ERRORE"_qs, righe->GetUltimoErrore());
            } else if (m_c.Salva(*importato)) {
                m_c.Log(etichetta + u" inserimento => OK"_qs);
            } else {
                m_c.LogRiga(etichetta + u" inserimento => ERRORE"_qs, importato->GetUltimoErrore());
            }
        }
    }

    void AllineaSottoRecordVisita(const ElementoVisitaXML &elemento, const pugi::xml_node &figlio, int codiceVisita,
                                  const QString &v, RigheVisita &lette)
    {
        for (const SottoRecordVisita &s : kRigheVisita) {
            if (!HaNome(figlio, s.elemento))
                continue;
            const std::unique_ptr<TMyRecord> letto = elemento.leggi(figlio, m_azienda, codiceVisita, m_c.db());
            if (!s.allinea(m_c, *letto, m_azienda, codiceVisita, v + QString::fromUtf16(s.etichetta),
                           lette.Di(s.tabella)))
                lette.Scarta(s.tabella);
        }
    }

    // The visit's links as received, each written and remembered for the end of the pass.
    void collega(const pugi::xml_node &esame, int codiceVisita)
    {
        for (const pugi::xml_node accertamenti : esame.children("accertamentiIntegrativi")) {
            for (const pugi::xml_node figlio : accertamenti.children()) {
                const std::optional<int> ricevuto = m_c.Chiave(figlio);
                if (ricevuto && CollegaAccertamentoIntegrativo(m_c, m_azienda, codiceVisita, *ricevuto))
                    m_collegamenti.append({codiceVisita, *ricevuto});
            }
        }
    }

    // A link written in this pass to a visit that came in with it points to its new key:
    // only now is every visit of the employee known, later ones in the document too.
    void ricollegaVisiteNuove()
    {
        for (const auto &[visita, ricevuto] : std::as_const(m_collegamenti)) {
            const auto nuova = m_nuoveChiavi.constFind(ricevuto);
            if (nuova == m_nuoveChiavi.cend() || *nuova == ricevuto)
                continue;
            if (const Esito tolto = ScollegaAccertamento(m_azienda, visita, ricevuto, m_c.db()); !tolto)
                m_c.LogRiga(u"Accertamento integrativo della visita "_qs + QString::number(visita)
                                + u" aggionamento => ERRORE"_qs,
                            tolto.messaggio);
            else
                (void)CollegaAccertamentoIntegrativo(m_c, m_azienda, visita, *nuova);
        }
    }

    // The sub-records and exam modules of a new visit, all new with it.
    void inserisciRigheVisita(const pugi::xml_node &esame, int codiceVisita, const QString &v)
    {
        for (const pugi::xml_node figlio : esame.children()) {
            const ElementoVisitaXML *elemento = ElementoVisitaXMLDi(figlio.name());
            if (!elemento)
                continue;
            const QString etichetta = v + u' ' + QString::fromUtf16(elemento->etichettaLog);
            QString motivo;
            std::unique_ptr<TMyRecord> r = LeggiElementoVisitaXML(*elemento, figlio, m_azienda, codiceVisita, m_c.db(),
                                                                  motivo);
            if (r && m_c.Salva(*r))
                continue;
            if (r)
                motivo = r->GetUltimoErrore();
            if (!motivo.isEmpty())
                m_c.LogRiga(etichetta + u" inserimento => ERRORE"_qs, motivo);
        }
    }

    ContestoAllineamento &m_c;
    RigheReparto &m_lette;
    int m_azienda;
    int m_reparto;
    QString m_nome;
    // Visit keys received -> the new keys given here.
    QHash<int, int> m_nuoveChiavi;
    // (visit here, linked visit as received) of every link written in this pass.
    QList<std::pair<int, int>> m_collegamenti;
    // The employee's visits read together (those added in this pass among them); nothing
    // when they go by statement.
    std::optional<Righe> m_visite;
    std::unordered_set<int> m_visiteNuove;
    bool m_visiteScartate = false;
};

} // namespace

bool CollegaAccertamentoIntegrativo(ContestoAllineamento &c, int codiceAzienda, int codiceVisita, int accertamento)
{
    // Deleted first: the same link sent twice stays one row.
    Esito esito = ScollegaAccertamento(codiceAzienda, codiceVisita, accertamento, c.db());
    if (esito)
        esito = CollegaAccertamento(codiceAzienda, codiceVisita, accertamento, c.db());
    if (!esito)
        c.LogRiga(u"Accertamento integrativo della visita "_qs + QString::number(codiceVisita)
                      + u" inserimento => ERRORE"_qs,
                  esito.messaggio);
    return bool(esito);
}

void ControllaDipendentiXml(ContestoAllineamento &c, const pugi::xml_node &dipendenti, int codiceAzienda,
                            int codiceReparto)
{
    c.Sezione(u"Inizio controllo dipendenti"_qs, kAsterischi);
    if (!dipendenti.child("dipendente"))
        return;
    RigheReparto lette(c, codiceAzienda, codiceReparto);
    for (const pugi::xml_node figlio : dipendenti.children("dipendente"))
        AllineamentoDipendente(c, lette, codiceAzienda, codiceReparto).Allinea(figlio);
}

} // namespace vorkan::exchange
