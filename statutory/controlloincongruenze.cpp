/*
 * Gathers one company's yearly figures through PreparazioniAllegato3B and collects messages about
 * those that contradict each other. The risk checks and the missing-sex warning come first, then
 * the head counts are filled in if asked. All messages go into the one list controlli, which
 * BloccoIncongruenze can put under a company heading.
 */
#include "statutory/controlloincongruenze.h"

#include "core/base/conversioni_sicure.h"
#include "core/base/costanti.h"
#include "statutory/oggetti_allegato3b.h"
#include "statutory/preparazioniallegato3b.h"

namespace vorkan::statutory {

void ControllaRischiAllegato3B(const TOggetto_Allegato3B_2016 &dati, QStringList &controlli)
{
    // One index serves the risk list and both tables, so the three must keep the same order of
    // risks.
    for (size_t i = 0; i < core::RischiAllegato3B.size(); ++i) {
        const QString rischio = QString::fromUtf16(core::RischiAllegato3B[i].Testo);
        const auto &soggetti = dati.SoggettiRischioNonLimitati[i];
        const auto &visitati = dati.VisitatiRischioNonLimitati[i];
        // Only a strict excess is reported: with 10 men subject in total, 12 for one risk gives a
        // message and 10 gives none.
        if (soggetti[1] > dati.Soggetti.maschi)
            controlli << u"Il nr. di dipendenti maschili soggetti a sorv. san. per il rischio "_qs + rischio
                    + u" risulta essere superiore al nr. di dipendenti totali maschili soggetti a sorv. san."_qs;
        if (soggetti[2] > dati.Soggetti.femmine)
            controlli << u"Il nr. di dipendenti femminili soggetti a sorv. san. per il rischio "_qs + rischio
                    + u" risulta essere superiore al nr. di dipendenti totali femminili soggetti a sorv. "
                      "san."_qs;
        if (visitati[1] > dati.Visitati.maschi)
            controlli << u"Il nr. di dipendenti maschili visitati per il rischio "_qs + rischio
                    + u" risulta essere superiore al nr. di dipendenti totali maschili visitati."_qs;
        if (visitati[2] > dati.Visitati.femmine)
            controlli << u"Il nr. di dipendenti femminili visitati per il rischio "_qs + rischio
                    + u" risulta essere superiore al nr. di dipendenti totali femminili visitati."_qs;
    }
}

void ForzaDipendentiAllegato3B(TOggetto_Allegato3B_2016 &dati)
{
    // A single count other than 0 stops the whole replacement, so recorded and substituted figures
    // are not mixed.
    for (const QString *conta : {&dati.Maschi3006, &dati.Maschi3112, &dati.Femmine3006, &dati.Femmine3112})
        if (core::ConvertiStringaIntero(*conta) != 0)
            return;
    // With 12 men and 8 women subject, both men's counts become "12" and both women's "8".
    dati.Maschi3006 = dati.Maschi3112 = QString::number(dati.Soggetti.maschi);
    dati.Femmine3006 = dati.Femmine3112 = QString::number(dati.Soggetti.femmine);
}

// True means that the figures were loaded, not that they agree: the caller must also look at
// controlli. The list is not cleared here, so messages already in it stay.
bool ControllaIncongruenze(PreparazioniAllegato3B &preparazioni, int azienda, int stabilimento, int anno, bool forza,
                           const QString &cognome, const QString &nome, TOggetto_Allegato3B_2016 &dati,
                           QStringList &controlli)
{
    RichiestaAllegato3B richiesta;
    richiesta.azienda = azienda;
    richiesta.stabilimento = stabilimento;
    richiesta.anno = anno;
    richiesta.cognome = cognome;
    richiesta.nome = nome;
    richiesta.forzaDipendenti = forza;
    // The judgements not defined are not part of these checks.
    QStringList giudiziNonDefiniti;
    if (!preparazioni.CaricaDatiAllegato3B(richiesta, dati, giudiziNonDefiniti, controlli))
        return false;
    ControllaRischiAllegato3B(dati, controlli);
    // The warning is one text with CR LF after each line; the split gives a heading and two names
    // as three entries. Skipping empty parts drops the piece after the last CR LF, and adds
    // nothing when there is no warning.
    controlli += AvvisoSenzaSesso(dati).split(u"\r\n"_qs, Qt::SkipEmptyParts);
    // The risk checks compare against Soggetti and Visitati, not the head counts, so this
    // replacement does not alter their result.
    if (forza)
        ForzaDipendentiAllegato3B(dati);
    return true;
}

QStringList BloccoIncongruenze(const QString &azienda, const QStringList &controlli)
{
    // Without this exit a company with no messages would still leave its three heading lines.
    if (controlli.isEmpty())
        return {};
    const QString asterischi(44, u'*');
    return QStringList{asterischi, u"AZIENDA "_qs + azienda, asterischi} + controlli;
}

} // namespace vorkan::statutory
