/*
 * Collects the texts and figures of a company's health report and appends them as bookmark values.
 * The work runs in two phases: first everything that can fail is read and generated into local
 * variables, then all keys are added in one run. An early return therefore leaves the caller's
 * list as it was. Scope objects created at the start cover both phases, and the context supplies
 * the switches that shape titles and optional texts.
 */
#include "documents/composer/segnalibrirelazione.h"

#include "core/base/avanzamento.h"
#include "core/base/listavalori.h"
#include "core/base/orologio.h"
#include "core/db/database.h"
#include "core/db/lettureinblocco.h"
#include "core/identity/ricerche.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/relazionetesto.h"
#include "documents/composer/statistichedipendenti.h"
#include "documents/composer/testirelazione.h"
#include "records/company/azienda.h"
#include "records/company/campi.h"

namespace vorkan::documents {

using namespace core;

namespace {

// Every line followed by CR LF.
QString Unisci(const QStringList &righe)
{
    // The last line gets its break too: "a" and "b" give "a\r\nb\r\n", and an empty list gives an
    // empty text.
    QString t;
    for (const QString &r : righe)
        t += r + u"\r\n"_qs;
    return t;
}

} // namespace

Esito PopolaSegnalibriRelazioneSanitaria(records::TR_Azienda &azienda, const QList<int> &stabilimenti,
                                         ListaValori &segnalibri)
{
    ContestoComposizione contesto(records::DatabaseDi(azienda));
    return PopolaSegnalibriRelazioneSanitaria(azienda, stabilimenti, segnalibri, contesto);
}

Esito PopolaSegnalibriRelazioneSanitaria(records::TR_Azienda &azienda, const QList<int> &stabilimenti,
                                         ListaValori &segnalibri, ContestoComposizione &contesto)
{
    Database *db = records::DatabaseDi(azienda);
    // This and the next two objects work through their lifetime, so they need names and must stay
    // at function level. They are destroyed in reverse order on every return, the snapshot last.
    const AmbitoIstantanea istantanea(db);
    const LettureInBlocco blocco(db);
    const AvanzamentoRelazione avanzamento;
    DidascaliaRelazione(true, u"Elaborazione dati intestazione"_qs);
    const DatiIntestatario titolare = GetDatiIntestatario(false, contesto.Interruttori());
    // The heading names the owner. With one doctor the name is titled with the fixed code 1; with
    // several it is used as stored.
    const QString nomeDottore = contesto.PiuDottori() ? titolare.nome : core::TitolaDottore(titolare.nome, 1);
    QString medico, secondoNome, telefono;
    int sesso = 0;
    // Fills the four variables from the company. Only the name and the sex go into the signature,
    // so the signing doctor can be another person than the owner in the heading.
    azienda.GetDatiDottore(medico, secondoNome, telefono, sesso);
    const QString firma = contesto.CorreggiTitolo(core::TitolaDottore(medico, sesso));

    // A failed read is returned before the dates are looked at, so it isn't mistaken for a period
    // that was not set.
    QDate da, a;
    if (Esito e = GetPeriodoRelazione(da, a, db); !e)
        return e;
    // Tested before any text is generated, since the texts below are built on these two dates.
    if (!IsPeriodoRelazione(da, a))
        return Esito::fallito(MessaggioPeriodoRelazione());
    // One switch governs both the introduction and the closing notices. When it is off their keys
    // are still added, with empty values.
    const bool testiStandard = contesto.Variante(Interruttore::VarianteRelazioneTestiStandard);
    QStringList introduzione;
    if (testiStandard)
        GeneraTestoIntroduzioneRelazione(introduzione, azienda, da, a);

    DidascaliaRelazione(true, u"Elaborazione dati azienda"_qs);
    IntestazioneAzienda intestazione;
    if (Esito e = GetIntestazioneAziendaStabilimenti(azienda, stabilimenti, intestazione); !e)
        return e;
    QStringList statistiche, accertamenti, comunicazioni, vaccinazioni;
    if (Esito e = GeneraTestoStatisticheDipendenti(azienda, stabilimenti, true, statistiche); !e)
        return e;
    if (Esito e = GeneraTestoRelazioneSanitaria(azienda, stabilimenti, true, da, a, accertamenti, contesto); !e)
        return e;
    if (testiStandard)
        GeneraTestoComunicazioniAzienda(comunicazioni);

    DidascaliaRelazione(true, u"Elaborazione vaccinazioni"_qs);
    TListaVaccinazioni elenco;
    // The call also fills elenco with the vaccinations as data; only the text lines go on to the
    // bookmarks.
    if (Esito e = GeneraTestoVaccinazioniRelazione(azienda.GetCOD_AZI(), stabilimenti, vaccinazioni, da, a, &elenco, db);
        !e)
        return e;

    DidascaliaRelazione(true, u"Elaborazione segnalibri"_qs);
    ListaValori &l = segnalibri;
    l.Aggiungi(u"nomeDottore"_qs, nomeDottore);
    l.Aggiungi(u"specializzazione"_qs, titolare.qualifica);
    l.Aggiungi(u"secondaRiga"_qs, titolare.secondaRiga);
    l.Aggiungi(u"nomeAzienda"_qs, azienda.GetNOM_AZI());
    l.Aggiungi(u"periodoRelazione"_qs, u"DAL "_qs + DataRelazione(da) + u" AL "_qs + DataRelazione(a));
    // The year of the start date: a period running from October to the following September prints
    // the earlier year.
    l.Aggiungi(u"annoRelazione"_qs, QString::number(da.year()));
    l.Aggiungi(u"introduzione"_qs, testiStandard ? Unisci(introduzione) : QString());
    l.Aggiungi(u"nomeAzienda2"_qs, intestazione.nome);
    l.Aggiungi(u"indirizzoAzienda"_qs, intestazione.indirizzo);
    l.Aggiungi(u"stabilimentoAzienda"_qs, intestazione.stabilimenti);
    l.Aggiungi(u"attivitaAzienda"_qs, intestazione.attivita);
    l.Aggiungi(u"datiDipendentiAzienda"_qs, Unisci(statistiche));
    l.Aggiungi(u"accertamentiSanitari"_qs, Unisci(accertamenti));
    l.Aggiungi(u"elencoVaccinazioni"_qs, Unisci(vaccinazioni));
    l.Aggiungi(u"comunicazioniAllAzienda"_qs, testiStandard ? Unisci(comunicazioni) : QString());
    l.Aggiungi(u"cicloProduttivo"_qs, azienda.GetALT_PAR());
    l.Aggiungi(u"firma"_qs, firma);
    l.Aggiungi(u"dataStampa"_qs, DataRelazione(Oggi()));
    return Esito::riuscito();
}

} // namespace vorkan::documents
