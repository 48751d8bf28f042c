/*
 * Gathers a company's health figures for one year: age bands by sex, and counts of employees by
 * blood pressure, body mass, smoking, alcohol, fruit and activity. CalcolaStatistiche fills in the
 * signature, the heading and the ages, then calls CalcolaPressionePerEta, which reads the visits
 * in one query and counts each employee once. The steps stop at the first failure, with the fields
 * set before it left filled.
 */
#include "reports/determinantisalute.h"

#include "core/base/codici.h"
#include "core/base/conversioni_sicure.h"
#include "core/base/globali.h"
#include "core/base/imc.h"
#include "core/db/database.h"
#include "core/filters/filtri_visita.h"
#include "core/identity/ricerche.h"
#include "documents/composer/recordvisita.h"
#include "documents/composer/statistichedipendenti.h"
#include "documents/composer/testirelazione.h"
#include "records/company/azienda.h"
#include "reports/firmarelazione.h"
#include "services/reports_data/lettura.h"
#include "services/visitevisibili.h"

#include <algorithm>

namespace vorkan::reports {

using core::Esito;

namespace {

// Extraordinary visits (TIP_VIS) do not describe the employee's year.
constexpr int kVisitaStraordinariaDeterminanti = 3;

// Texts that differ only in case share one entry, which keeps the spelling met first: Mai and then
// MAI give Mai with a count of 2. An empty text gets an entry like any other.
void ContaVoce(TListaVociDeterminanti &lista, const QString &testo)
{
    for (VoceDeterminante &v : lista)
        if (v.testo.compare(testo, Qt::CaseInsensitive) == 0) {
            ++v.conta;
            return;
        }
    lista.append({testo, 1});
}

} // namespace

// Tested from the highest class down, and one value is enough to raise the class: 120/92 is
// Ipertesi and 130/80 is BorderLine. Normotesi needs both values, so 120/0 is
// PressioneNonRilevata, while 150/0 is still Ipertesi.
ClassePressione ClasseDellaPressione(int massima, int minima)
{
    if (massima >= 140 || minima >= 90)
        return Ipertesi;
    if (massima >= 130 || minima >= 85)
        return BorderLine;
    if (massima > 0 && minima > 0)
        return Normotesi;
    return PressioneNonRilevata;
}

// Each limit belongs to the class above it: 2 hours give AttivitaDa2a35, 3.5 give AttivitaDa35a5
// and 5 give AttivitaDa5. The order of the tests matters, as each relies on the ones before having
// failed.
ClasseAttivita ClasseDellAttivita(double ore)
{
    if (ore <= 0)
        return AttivitaNonRilevata;
    if (ore < 2)
        return AttivitaSotto2;
    if (ore < 3.5)
        return AttivitaDa2a35;
    if (ore < 5)
        return AttivitaDa35a5;
    return AttivitaDa5;
}

TDeterminantiSalute::TDeterminantiSalute(int codiceAzienda, int anno, core::Database *db)
    : CodiceAzienda(codiceAzienda)
    , Anno(anno)
    , m_db(core::DatabaseOPredefinito(db))
{ }

// One index runs over both arrays, so they must have the same number of bands. The total has a
// meaning only after CalcolaStatistiche has copied the bands in.
int TDeterminantiSalute::TotaleDipendenti() const
{
    int n = 0;
    for (size_t i = 0; i < FasceEtaMaschi.size(); ++i)
        n += FasceEtaMaschi[i] + FasceEtaFemmine[i];
    return n;
}

Esito TDeterminantiSalute::CalcolaStatistiche(const QList<int> &stabilimenti)
{
    std::unique_ptr<records::TR_Azienda> azienda = documents::CaricaAzienda(m_db, CodiceAzienda);
    if (!azienda)
        return Esito::fallito(u"Azienda non trovata in archivio."_qs);
    const FirmaRelazione firma = GetFirmaRelazione(*azienda);
    NomeDottore = firma.nomeDottore;
    Specializzazione = firma.specializzazione;
    SecondaRiga = firma.secondaRiga;
    NomeMedicoAzienda = firma.nomeMedico;
    Firma = firma.firma;

    documents::IntestazioneAzienda intestazione;
    if (Esito e = documents::GetIntestazioneAziendaStabilimenti(*azienda, stabilimenti, intestazione); !e)
        return e;
    NomeAzienda = intestazione.nome;
    IndirizzoAzienda = intestazione.indirizzo;
    StabilimentoAzienda = intestazione.stabilimenti;
    AttivitaAzienda = intestazione.attivita;

    documents::StatisticheEta eta;
    // Ages are taken at 31 December of the year, whatever the date of the run.
    if (Esito e = documents::CalcolaStatisticheDipendenti(*azienda, stabilimenti, QDate(Anno, 12, 31), eta, Avvisi,
                                                          true);
        !e)
        return e;
    // Bands are copied by position, so eta.fasce must match the two arrays in order and must not
    // be longer than they are.
    for (size_t i = 0; i < eta.fasce.size(); ++i) {
        FasceEtaMaschi[i] = eta.fasce[i].maschi;
        FasceEtaFemmine[i] = eta.fasce[i].femmine;
    }
    EtaMedia = eta.etaMedia;
    return CalcolaPressionePerEta(CodiceAzienda, Anno, stabilimenti);
}

Esito TDeterminantiSalute::CalcolaPressionePerEta(int codiceAzienda, int anno, const QList<int> &stabilimenti)
{
    Pressione[Ipertesi] = Pressione[BorderLine] = Pressione[Normotesi] = 0;
    core::TFiltroVisita filtro;
    filtro.SetCOD_AZI(codiceAzienda);
    filtro.SetDAT_VIS_DA(QDate(anno, 1, 1));
    filtro.SetDAT_VIS_A(QDate(anno, 12, 31));
    filtro.SetCOD_ESA(core::GetCodiceEsameVisitaMedica(m_db));
    // An empty list of sites means the whole company, so no condition is added.
    if (!stabilimenti.isEmpty())
        filtro.SetListaCOD_STA(stabilimenti);
    core::ComandoSql condizione = core::CondizioneFiltro(filtro);
    // No user signed in (a tool, a test) is nobody's rule, as in the searches.
    if (!core::UtenteCorrente.isEmpty()) {
        // The user's visit rule is joined with AND, so the figures cover only the visits that user
        // may see. A database error while loading it becomes a failed Esito, and the count does
        // not go on without the rule.
        try {
            const services::RegolaUtente regola = services::CaricaRegolaUtente(core::UtenteCorrente, m_db);
            if (!regola.visite.isEmpty())
                core::AccodaAnd(condizione, regola.visite);
        } catch (const core::fb::Error &e) {
            return Esito::fallito(u"Utente "_qs + core::UtenteCorrente + u" non letto."_qs, e.messaggio());
        }
    }
    // The personal history and its two code-table entries come with the visit: one read.
    core::ComandoSql c(u"SELECT VISITE.COD_DIP, VISITE.TIP_VIS, VISITE.PRESS_MAX, VISITE.PRESS_MIN, VISITE.PESO,"
                       " AP.STATURA, AP.ATT_MOT, AP.POR_FRV, FU.DESCRIZ DES_FUM, BE.DESCRIZ DES_BEV FROM VISITE"
                       " LEFT OUTER JOIN VIS_ANAM_PER AP ON AP.COD_VIS = VISITE.COD_VIS AND AP.COD_AZI = VISITE.COD_AZI"_qs);
    // The aliases FU and BE must match those in the SELECT list, and the joins must be added
    // before the WHERE.
    c.Accoda(services::reports::JoinVoce(u"FU"_qs, u"AP.FUMAT"_qs, core::TipoTabella::Fumatore));
    c.Accoda(services::reports::JoinVoce(u"BE"_qs, u"AP.BEVIT"_qs, core::TipoTabella::Bevitore));
    c.Testo(u" WHERE "_qs).Accoda(condizione);
    // The row callback depends on this order: an employee's visits are adjacent and the latest
    // comes first, with the higher COD_VIS first on the same day.
    c.Testo(u" ORDER BY VISITE.COD_DIP, VISITE.DAT_VIS DESC, VISITE.COD_VIS DESC"_qs);
    qint64 ultimo = 0;
    QStringList errori;
    const bool letto = services::reports::Leggi(m_db, c, u"Visite"_qs, errori, [&](const core::Riga &riga) {
        // Skipped before the employee is marked as seen. With an extraordinary visit in December
        // and an ordinary one in March, the March visit is counted.
        if (riga.Intero(u"TIP_VIS"_qs) == kVisitaStraordinariaDeterminanti)
            return;
        const qint64 dipendente = riga.Intero(u"COD_DIP"_qs);
        // The first row accepted for an employee is the latest; the older ones stop here. As
        // ultimo starts at 0, a row with COD_DIP 0 is not counted.
        if (dipendente == ultimo)
            return;
        ultimo = dipendente;
        ++Pressione[ClasseDellaPressione(int(riga.Intero(u"PRESS_MAX"_qs)), int(riga.Intero(u"PRESS_MIN"_qs)))];
        const int classe =
            core::GetClasseIMC(core::CalcolaIMC(int(riga.Intero(u"PESO"_qs)), int(riga.Intero(u"STATURA"_qs))));
        // A class outside the known range, negative ones included, is counted as ImcNonRilevato,
        // which also keeps the index within bounds.
        ++Imc[classe >= 0 && classe < ImcNonRilevato ? classe : ImcNonRilevato];
        ++Fumo[std::clamp(core::ConvertiEsitoEsame(riga.Testo(u"DES_FUM"_qs)), 0, 3)];
        ContaVoce(Alcol, riga.Testo(u"DES_BEV"_qs));
        // Padded to two digits because the list is later sorted as text: 09 comes before 10,
        // whereas 9 would come after it.
        ContaVoce(Frutta, QStringLiteral("%1").arg(riga.Intero(u"POR_FRV"_qs), 2, 10, QChar(u'0')));
        ++Attivita[ClasseDellAttivita(riga.Reale(u"ATT_MOT"_qs))];
    });
    if (!letto)
        return Esito::fallito(errori.join(u'\n'));
    // Until here the entries are in the order in which the visits first brought them up.
    std::stable_sort(Frutta.begin(), Frutta.end(),
                     [](const VoceDeterminante &a, const VoceDeterminante &b) { return a.testo < b.testo; });
    return Esito::riuscito();
}

} // namespace vorkan::reports
