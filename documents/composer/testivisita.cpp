/*
 * Writes the occupational side of a visit: risks, protections, the surveillance programme,
 * supplementary exams and the transmission of the judgement. Some functions state what the visit
 * holds; the variation functions compare it with the visit that VisitaDiConfronto supplies,
 * matching risks and exams by description without regard to letter case, and write nothing when
 * there is none. The programme and the supplementary exams are gathered as data first and then
 * formatted, both from the employee's visits read by VisiteDipendente. A failed read there is
 * logged and returned as an empty list, so the texts treat it like an employee without visits.
 */
#include "documents/composer/testivisita.h"

#include "core/base/date.h"
#include "core/codes/tipitabella.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/registro.h"
#include "documents/composer/testibase.h"
#include "documents/composer/visitaconfronto.h"
#include "records/company/campi.h"
#include "records/employee_visit/caricamentiinblocco.h"
#include "records/employee_visit/visita.h"

#include <algorithm>

namespace vorkan::documents {

namespace {

// Compares character by character and not by Italian collation, so a word that begins with an
// accented letter falls after Z.
void OrdinaSenzaMaiuscole(QStringList &righe)
{
    std::stable_sort(righe.begin(), righe.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
}

// A risk as the variations compare it.
struct RischioConfrontato {
    QString nome;
    // Unit and value in one text, so that a change of either shows up as a variation. Empty when
    // the risk has neither, or when values are left out.
    QString valore;
    // Unit of time and number in one text, under the same rule.
    QString esposizione;
};

// The strings are copied out of the records, so the result does not depend on the visit staying
// alive. A null risk list counts as an empty one.
QList<RischioConfrontato> RischiConfrontati(records::TR_Visita &visita, bool senzaValori)
{
    QList<RischioConfrontato> rischi;
    records::TRL_Vis_Rischio *lista = visita.GetRischi();
    for (int i = 0; lista && i < lista->Conta(); ++i) {
        records::TR_Vis_Rischio *r = lista->Elemento(i);
        RischioConfrontato c{r->GetRischio()->GetDESCRIZ(), {}, {}};
        // When values are left out, both texts stay empty on both sides of the comparison, which
        // then finds only added and removed risks.
        if (!senzaValori) {
            const QString unita = r->GetUnitaMisuraRischio()->GetDESCRIZ();
            // One of the two is enough: the unit "dB" with the value "85" gives "dB 85", and a
            // unit without a value is still kept.
            if (!unita.isEmpty() || !r->GetVAL_RIS().isEmpty())
                c.valore = unita + u' ' + r->GetVAL_RIS();
            const QString tempo = r->GetUnitaMisuraTempo()->GetDESCRIZ();
            if (!tempo.isEmpty() || r->GetVAL_TEM() != 0)
                c.esposizione = tempo + u' ' + QString::number(r->GetVAL_TEM());
        }
        rischi.append(c);
    }
    return rischi;
}

// Returns a pointer into the caller's list, valid only while that list lives unchanged. With
// duplicate names the first one is taken.
const RischioConfrontato *TrovaRischio(const QList<RischioConfrontato> &rischi, const QString &nome)
{
    for (const RischioConfrontato &r : rischi)
        if (r.nome.compare(nome, Qt::CaseInsensitive) == 0)
            return &r;
    return nullptr;
}

QString DettagliRischio(const RischioConfrontato &r)
{
    QString d;
    if (!r.valore.isEmpty())
        d += u"Valore : "_qs + r.valore;
    if (!r.esposizione.isEmpty())
        d += u" "_qs + u"Esposiz. : "_qs + r.esposizione;
    return d;
}

// Gives the side without a value something to show, as in "Valore da - a dB 85".
QString OTrattino(const QString &t) { return t.isEmpty() ? u"-"_qs : t; }

// A group of lines after its heading, when it has any.
void AccodaGruppo(QStringList &lista, const QString &titolo, const QStringList &righe, bool rigaVuotaPrima = false)
{
    // Leaving before the separator and the heading are added means that a group without lines
    // leaves no trace in the list.
    if (righe.isEmpty())
        return;
    if (rigaVuotaPrima)
        lista.append(QString());
    lista.append(titolo);
    lista.append(righe);
}

// Programme items by exam description, with their periodicity.
QList<std::pair<QString, QString>> EsamiProgramma(records::TR_Visita &visita)
{
    QList<std::pair<QString, QString>> esami;
    records::TRL_Vis_Prg_Srv_San *programma = visita.GetPrgSrvSan();
    for (int i = 0; programma && i < programma->Conta(); ++i) {
        records::TR_Vis_Prg_Srv_San *p = programma->Elemento(i);
        esami.append({p->GetEsame()->GetDESCRIZ(), p->GetScadenza()->GetDESCRIZ()});
    }
    return esami;
}

// Null means that the exam is not in the programme, which the caller must tell apart from an exam
// whose periodicity is an empty text. The pointer leads into esami and lives as long as that list.
const QString *PeriodicitaDi(const QList<std::pair<QString, QString>> &esami, const QString &esame)
{
    for (const auto &e : esami)
        if (e.first.compare(esame, Qt::CaseInsensitive) == 0)
            return &e.second;
    return nullptr;
}

// Without a date the line shows a row of underscores, and data keeps whatever the caller had in
// it.
QString RigaTrasmissione(const QDate &quando, const QString &mezzo, QStringList &lista, QString &data)
{
    QString testoData = u"__________"_qs;
    if (!core::IsDataZero(quando)) {
        testoData = DataDocumento(quando);
        data = testoData;
    }
    const QString riga = testoData + u" a mezzo "_qs + ValoreOPuntini(mezzo);
    lista.append(riga);
    return riga;
}

} // namespace

// The elements returned belong to the caller. They are typed as the base class, so the functions
// here cast them back to TR_Visita.
std::vector<std::unique_ptr<core::ElementoLista>> VisiteDipendente(records::TR_Visita &visita, int esame,
                                                                   const QDate &da, const QDate &a, bool decrescente)
{
    // The list is a local, so the visits have to be released from it at the end to outlive it.
    records::TRL_Visita visite(records::DatabaseDi(visita));
    // A document of one visit states the employee's record whoever signed its visits.
    if (!records::CaricaVisiteDipendenteInBlocco(visite, visita.GetCOD_DIP(), visita.GetCOD_AZI(), esame, da, a,
                                                 decrescente, core::VisibilitaVisite::Tutte())) {
        if (!visite.GetUltimoErrore().isEmpty())
            qCWarning(registroComposizione).noquote()
                << "visits of employee" << visita.GetCOD_DIP() << "not read:" << visite.GetUltimoErrore();
        return {};
    }
    return visite.Rilascia();
}


void TestoRischi(records::TR_Visita &visita, records::TRL_Vis_Rischio &rischi, bool senzaEsposizione, bool inLinea,
                 bool senzaValori, QStringList &lista)
{
    Q_UNUSED(visita)
    QStringList righe;
    for (int i = 0; i < rischi.Conta(); ++i) {
        records::TR_Vis_Rischio *r = rischi.Elemento(i);
        QString riga = r->GetRischio()->GetDESCRIZ();
        // senzaValori drops value and exposure but not the notes, which follow in either case. A
        // unit without a value is not written here, unlike in the comparison of variations.
        if (!senzaValori) {
            if (!r->GetVAL_RIS().isEmpty())
                riga += u" "_qs + u"  Valore : "_qs + r->GetUnitaMisuraRischio()->GetDESCRIZ() + u' ' + r->GetVAL_RIS();
            if (r->GetVAL_TEM() != 0 && !senzaEsposizione)
                riga += u" "_qs + u"  Esposiz. (gg/anno) : "_qs + QString::number(r->GetVAL_TEM());
        }
        if (!r->GetNOT_RIS().isEmpty())
            riga += u" "_qs + u"  Note : "_qs + r->GetNOT_RIS();
        righe.append(riga);
    }
    // Sorted before they are joined, since afterwards there is only one line; lines already in
    // lista keep their place.
    OrdinaSenzaMaiuscole(righe);
    // Joining an empty list would give one empty line, hence the second test.
    if (inLinea && !righe.isEmpty())
        righe = QStringList{righe.join(u", "_qs)};
    lista.append(righe);
}

// Two passes are needed: the current risks against the earlier ones find what was added, the
// earlier against the current find what was removed or changed.
void TestoVariazioniRischi(records::TR_Visita &visita, bool senzaValori, QStringList &lista)
{
    const std::unique_ptr<records::TR_Visita> altra = VisitaDiConfronto(visita);
    if (!altra)
        return;
    const QList<RischioConfrontato> nuovi = RischiConfrontati(visita, senzaValori);
    const QList<RischioConfrontato> vecchi = RischiConfrontati(*altra, senzaValori);
    QStringList aggiunti, eliminati, variati;
    for (const RischioConfrontato &r : nuovi)
        if (!TrovaRischio(vecchi, r.nome))
            aggiunti.append(r.nome + u"  "_qs + DettagliRischio(r));
    for (const RischioConfrontato &r : vecchi) {
        const RischioConfrontato *ora = TrovaRischio(nuovi, r.nome);
        if (!ora) {
            eliminati.append(r.nome + u"  "_qs + DettagliRischio(r));
            continue;
        }
        // Value and exposure are tested separately, so one risk can give two lines. A noise risk
        // that went from 80 to 85 gives "RUMORE  Valore da dB 80 a dB 85".
        if (r.valore != ora->valore)
            variati.append(r.nome + u"  Valore da "_qs + OTrattino(r.valore) + u" a "_qs + OTrattino(ora->valore));
        if (r.esposizione != ora->esposizione)
            variati.append(r.nome + u"  Esposiz. da "_qs + OTrattino(r.esposizione) + u" a "_qs
                           + OTrattino(ora->esposizione));
    }
    QStringList righe;
    AccodaGruppo(righe, u"RISCHI AGGIUNTI"_qs, aggiunti);
    AccodaGruppo(righe, u"RISCHI ELIMINATI"_qs, eliminati);
    AccodaGruppo(righe, u"RISCHI CON VARIAZIONE DI VALORI O PERIODI DI ESPOSIZIONE"_qs, variati);
    lista.append(righe);
    // Removes every empty line of lista, including those the caller had put there before the call.
    lista.removeAll(QString());
}

// Replaces testo instead of adding to it, and leaves it filled even when there is no protection.
void TestoProtezioni(records::TR_Visita &visita, QString &testo)
{
    QStringList voci;
    records::TRL_Vis_Protezione *protezioni = visita.GetProtezioni();
    for (int i = 0; protezioni && i < protezioni->Conta(); ++i)
        voci.append(protezioni->Elemento(i)->GetMezzoProtezione()->GetDESCRIZ());
    testo = voci.isEmpty() ? u"Nessuna protezione rilevata."_qs : voci.join(u", "_qs);
}

// Pairs each programme item with the latest visit made for its exam. With soloInScadenza only
// exams that come due near the next visit remain, and those never carried out turn into notices in
// avvisi.
QList<VoceProgramma> VociProgramma(records::TR_Visita &visita, bool escludiVisitaMedica, bool soloInScadenza,
                                   QStringList &avvisi, bool &vuoto)
{
    QList<VoceProgramma> voci;
    records::TRL_Vis_Prg_Srv_San *programma = visita.GetPrgSrvSan();
    // Describes the programme itself and not the result: when the filters remove every item, the
    // list is empty while vuoto stays false.
    vuoto = !programma || programma->Conta() == 0;
    const int giorniVisita = visita.GetScadenza()->GetGiorni();
    // The employee's visits are read once, newest first: the latest of an exam is the
    // first one with its code.
    std::vector<std::unique_ptr<core::ElementoLista>> visite;
    bool visiteLette = false;
    for (int i = 0; programma && i < programma->Conta(); ++i) {
        records::TR_Vis_Prg_Srv_San *p = programma->Elemento(i);
        VoceProgramma voce;
        voce.esame = p->GetEsame()->GetDESCRIZ();
        // An exact comparison, letter case included, unlike the other matches by exam description.
        if (escludiVisitaMedica && voce.esame == u"VISITA MEDICA"_qs)
            continue;
        voce.periodicita = p->GetScadenza()->GetDESCRIZ();
        voce.mesi = p->GetScadenza()->GetMesi();
        // Read only once an item needs it. The flag is required because an empty list is also a
        // valid answer, and testing for emptiness would repeat the read for each item of an
        // employee without visits.
        if (!visiteLette) {
            visite = VisiteDipendente(visita, 0, {}, {}, true);
            visiteLette = true;
        }
        const int esame = p->GetCOD_ESA();
        // The first match is the latest because the visits come newest first. An item without an
        // exam code takes the latest visit of whatever exam.
        const auto eseguita = std::find_if(visite.begin(), visite.end(), [&](const auto &v) {
            return esame == 0 || static_cast<records::TR_Visita *>(v.get())->GetCOD_ESA() == esame;
        });
        if (eseguita == visite.end()) {
            if (soloInScadenza) {
                avvisi.append(
                    u"* L'esame "_qs + voce.esame
                    + u", previsto dal Prog. Sorv. Sanitaria del dipendente non risulta tra gli esami "
                      "effettuati e quindi non verrà stampato nella sezione del Prog. di Sorv. Sanitario."_qs);
                continue;
            }
            voci.append(voce);
            continue;
        }
        auto *ultima = static_cast<records::TR_Visita *>(eseguita->get());
        voce.eseguito = true;
        voce.precedente = ultima->GetDAT_VIS();
        // The wording may stand in the typed result or in the description of the coded one. The
        // stem covers "ESEGUITA" and "ESEGUITO", and the line break keeps the end of one text from
        // forming a match with the start of the other.
        const QString risultato = (ultima->GetVAL_RIS() + u'\n' + ultima->GetRisultato()->GetDESCRIZ()).toUpper();
        voce.nonEseguita = risultato.contains(u"NON ESEGUIT"_qs);
        if (soloInScadenza) {
            // The interval comes from the last visit made for the exam, not from the programme
            // item; 0 means it does not come due. For a visit on 10/01/2025 with an interval of 30
            // days the limit is 75 days later, 26/03/2025. An exam last made on 01/03/2024 with
            // 365 days falls on 01/03/2025 and stays; with 400 days it falls on 05/04/2025 and is
            // dropped.
            const int giorni = ultima->GetScadenza()->GetGiorni();
            if (giorni == 0 || voce.precedente.addDays(giorni) > visita.GetDAT_VIS().addDays(giorniVisita + 45))
                continue;
        }
        voci.append(voce);
    }
    return voci;
}

void TestoProgrammaSorveglianza(ContestoComposizione &contesto, records::TR_Visita &visita, bool escludiVisitaMedica,
                                bool soloInScadenza, bool senzaDataPrecedente, QStringList &righe, QStringList &avvisi)
{
    // The argument and the variant can each suppress the previous date on their own.
    const bool senzaData = senzaDataPrecedente
        || contesto.Variante(core::Interruttore::VarianteProgrammaSenzaDataPrecedente);
    const bool inMesi = contesto.Variante(core::Interruttore::VarianteProgrammaPeriodicitaInMesi);
    bool vuoto = false;
    for (const VoceProgramma &v : VociProgramma(visita, escludiVisitaMedica, soloInScadenza, avvisi, vuoto)) {
        const QString periodicita = inMesi ? QString::number(v.mesi) + u" MESI"_qs : v.periodicita;
        // An exam marked as not carried out never shows a previous date, since the visit found for
        // it was no real execution.
        if (v.eseguito && v.nonEseguita) {
            righe.append(u"- "_qs + v.esame + u" (NON ESEGUITA) "_qs + u": "_qs + periodicita);
            continue;
        }
        QString riga = u"- "_qs + v.esame + u": "_qs + periodicita;
        if (!senzaData && !core::IsDataZero(v.precedente))
            riga += u" (precedente "_qs + DataDocumento(v.precedente) + u')';
        righe.append(riga);
    }
}

// Exams are matched without regard to letter case, but their periodicities are compared exactly. A
// changed one reads "SPIROMETRIA da ANNUALE a BIENNALE".
void TestoVariazioniEsami(records::TR_Visita &visita, QStringList &lista)
{
    const std::unique_ptr<records::TR_Visita> altra = VisitaDiConfronto(visita);
    if (!altra)
        return;
    const auto nuovi = EsamiProgramma(visita);
    const auto vecchi = EsamiProgramma(*altra);
    QStringList aggiunti, eliminati, variati;
    for (const auto &[esame, periodicita] : nuovi) {
        const QString *prima = PeriodicitaDi(vecchi, esame);
        if (!prima)
            aggiunti.append(esame + u": "_qs + periodicita);
        else if (*prima != periodicita)
            variati.append(esame + u" da "_qs + *prima + u" a "_qs + periodicita);
    }
    // Removed exams need a pass of their own, because they no longer occur among the current ones.
    for (const auto &[esame, periodicita] : vecchi)
        if (!PeriodicitaDi(nuovi, esame))
            eliminati.append(esame + u": "_qs + periodicita);
    // The groups go straight into lista, and the empty line before the second and third is kept,
    // unlike in the variations of the risks.
    AccodaGruppo(lista, u"ESAMI AGGIUNTI"_qs, aggiunti);
    AccodaGruppo(lista, u"ESAMI ELIMINATI"_qs, eliminati, true);
    AccodaGruppo(lista, u"ESAMI CON VARIAZIONE DI PERIODICITA'"_qs, variati, true);
}

QList<EsameIntegrativo> EsamiIntegrativi(records::TR_Visita &visita, const QDate &da, const QDate &a, bool &nessuna)
{
    QList<EsameIntegrativo> esami;
    const auto visite = VisiteDipendente(visita, 0, da, a, false);
    // Set before the filter below, so it tells whether any visit was read for the period, not
    // whether any exam is returned.
    nessuna = visite.empty();
    for (const auto &riga : visite) {
        auto *v = static_cast<records::TR_Visita *>(riga.get());
        // The visit being documented lies in its own period and must not list itself; medical
        // visits are not supplementary exams.
        if (v->GetCOD_VIS() == visita.GetCOD_VIS() || v->IsVisitaMedica())
            continue;
        esami.append({v->GetDAT_VIS(), v->GetEsame()->GetDESCRIZ(), v->GetScadenza()->GetDESCRIZ(), v->GetVAL_RIS()});
    }
    return esami;
}

void TestoEsamiIntegrativi(records::TR_Visita &visita, int giorni, QStringList &lista)
{
    bool nessuna = false;
    const QDate d = visita.GetDAT_VIS();
    // The window reaches equally far to both sides: 30 days around 15/06 run from 16/05 to 15/07.
    const QList<EsameIntegrativo> esami = EsamiIntegrativi(visita, d.addDays(-giorni), d.addDays(giorni), nessuna);
    if (nessuna) {
        lista.append(ValoreOPuntini(QString()));
        return;
    }
    for (const EsameIntegrativo &e : esami) {
        QString riga = u"Data: "_qs + DataDocumento(e.data) + u" - "_qs + e.esame;
        if (!e.risultato.isEmpty())
            riga += u" ("_qs + e.risultato + u')';
        lista.append(riga);
    }
}

// This and the next function differ only in the pair of fields they read. The returned line can be
// ignored because RigaTrasmissione has already added it to lista.
void TestoTrasmissioneDatore(records::TR_Visita &visita, QStringList &lista, QString &data)
{
    RigaTrasmissione(visita.GetDAT_TID(), visita.GetTIP_TID(), lista, data);
}

void TestoTrasmissioneDipendente(records::TR_Visita &visita, QStringList &lista, QString &data)
{
    RigaTrasmissione(visita.GetDAT_TI_DIP(), visita.GetTIP_TI_DIP(), lista, data);
}

} // namespace vorkan::documents
