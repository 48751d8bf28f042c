/*
 * Builds the texts of the summary invoice from two views of the same visits: the groups per exam
 * give the counts, the list per employee gives the detail. Both consult one table of laboratory
 * panels, but use it differently: the summary replaces a panel with its analyses, while the detail
 * keeps the panel's line and appends an explanation. The lists are taken by value because each
 * function sorts its own copy.
 */
#include "documents/output/stampe/fatturariepilogo.h"

#include <QList>

#include <algorithm>

namespace vorkan::documents {

namespace {

// The list in analisi drives the counts and spiegazione is only printed, so a change to a panel
// has to be made in both.
struct Pannello {
    QString nome;
    QStringList analisi;
    // What the detail adds after the panel's name.
    QString spiegazione;
};

const QList<Pannello> &Pannelli()
{
    static const QList<Pannello> pannelli{
        {u"ANALISI ST1"_qs,
         {u"AZOTEMIA"_qs, u"GLICEMIA"_qs, u"CREATININEMIA"_qs, u"GOT"_qs, u"GPT"_qs, u"GGT"_qs, u"QSP"_qs,
          u"EMOCROMO"_qs, u"URINE"_qs},
         u" (azotemia, glicemia, creatininemia, GOT, GPT, GGT, QSP, emocromo, urine)"_qs},
        {u"ANALISI R1"_qs,
         {u"AZOTEMIA"_qs, u"GLICEMIA"_qs, u"CREATININEMIA"_qs, u"GOT"_qs, u"GPT"_qs, u"GGT"_qs, u"EMOCROMO"_qs,
          u"URINE"_qs},
         u" (azotemia, glicemia, creatininemia, GOT, GPT, GGT, emocromo, urine)"_qs},
        {u"ANALISI R2"_qs,
         {u"AZOTEMIA"_qs, u"GLICEMIA"_qs, u"CREATININEMIA"_qs, u"GOT"_qs, u"GPT"_qs, u"EMOCROMO"_qs, u"URINE"_qs},
         u" (azotemia, glicemia, creatininemia, GOT, GPT, emocromo, urine)"_qs},
    };
    return pannelli;
}

// The whole name must match, whatever its case. The pointer leads into the static list and stays
// valid; nullptr means an ordinary exam.
const Pannello *TrovaPannello(const QString &esame)
{
    const QString nome = esame.toUpper();
    for (const Pannello &p : Pannelli())
        if (p.nome == nome)
            return &p;
    return nullptr;
}

struct VoceRiepilogo {
    QString nome;
    int conteggio = 0;
    // True for a line that came from a panel; only such lines are added together.
    bool analisi = false;
};

// With ST1 at 3 visits and R2 at 2, AZOTEMIA reaches 5, while QSP, which R2 lacks, stays at 3.
void AccumulaTotaleEsame(QList<VoceRiepilogo> &riepilogo, const QString &nome, int conteggio)
{
    for (VoceRiepilogo &v : riepilogo)
        if (v.analisi && v.nome == nome) {
            v.conteggio += conteggio;
            return;
        }
    riepilogo.append({nome, conteggio, true});
}

bool PrimaSenzaMaiuscole(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; }

QString Riepilogo(QList<services::reports::GruppoEsameFattura> gruppi)
{
    // This first order still shows after the second sort: being stable, that one leaves lines of
    // equal name as they were appended here.
    std::stable_sort(gruppi.begin(), gruppi.end(),
                     [](const auto &x, const auto &y) { return PrimaSenzaMaiuscole(x.chiave, y.chiave); });
    QList<VoceRiepilogo> voci;
    for (const services::reports::GruppoEsameFattura &g : gruppi) {
        if (const Pannello *p = TrovaPannello(g.chiave)) {
            for (const QString &analisi : p->analisi)
                AccumulaTotaleEsame(voci, analisi, g.visite);
        } else {
            // An exam named like an analysis stays a line of its own.
            voci.append({g.chiave, g.visite, false});
        }
    }
    std::stable_sort(voci.begin(), voci.end(), [](const VoceRiepilogo &x, const VoceRiepilogo &y) {
        return PrimaSenzaMaiuscole(x.nome, y.nome);
    });
    QStringList righe;
    // Counts are padded to three places, 7 becoming "  7"; the false keeps a longer number whole
    // instead of cutting it.
    for (const VoceRiepilogo &v : voci)
        righe << v.nome + u"\tnr. \t"_qs + QString::number(v.conteggio).rightJustified(3, u' ', false);
    return righe.join(u"\r\n"_qs);
}

QString Dettaglio(QList<services::reports::TRecInfoVisiteFattura> visite)
{
    // The equals sign ends the employee's name within the key, so the name and the exam do not run
    // into each other when compared.
    const auto chiave = [](const services::reports::TRecInfoVisiteFattura &v) { return v.dipendente + u'=' + v.esame; };
    // By employee, then by exam description; the loader's order (by date) within.
    std::stable_sort(visite.begin(), visite.end(),
                     [&](const auto &x, const auto &y) { return PrimaSenzaMaiuscole(chiave(x), chiave(y)); });
    QString testo;
    QString dipendente;
    int numero = 1;
    for (qsizetype i = 0; i < visite.size(); ++i) {
        const services::reports::TRecInfoVisiteFattura &v = visite[i];
        // The numbering restarts with each employee, and a blank line separates the blocks except
        // before the first. The test on i gives a heading even to an empty first name.
        if (i == 0 || v.dipendente != dipendente) {
            if (!testo.isEmpty())
                testo += u"\r\n"_qs;
            testo += v.dipendente + u"\r\n"_qs;
            dipendente = v.dipendente;
            numero = 1;
        }
        const Pannello *p = TrovaPannello(v.esame);
        testo += QString::number(numero).rightJustified(2, u' ', false) + u") "_qs
            + v.dataVisita.toString(u"dd/MM/yyyy"_qs) + u" - "_qs + v.esame + (p ? p->spiegazione : QString())
            + u"\r\n"_qs;
        ++numero;
    }
    return testo;
}

} // namespace

core::ListaValori SegnalibriFatturaRiepilogo(const QString &nomeAzienda, const QString &da, const QString &a,
                                             const services::reports::VisiteFattura &visite)
{
    // The keys are the bookmark names the template must contain, so they change together with it.
    core::ListaValori segnalibri;
    segnalibri.Aggiungi(u"nomeAzienda"_qs, nomeAzienda);
    segnalibri.Aggiungi(u"periodoFattura"_qs, u"da "_qs + da + u" a "_qs + a);
    segnalibri.Aggiungi(u"riepilogoVisite"_qs, Riepilogo(visite.gruppi));
    segnalibri.Aggiungi(u"dettaglioVisite"_qs, Dettaglio(visite.perDipendente));
    return segnalibri;
}

} // namespace vorkan::documents
