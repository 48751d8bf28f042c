/*
 * Writes the report section of one job role in two stages. A single loop over the department's
 * employees first fills the list of those counted, the list of those visited, the risks found and
 * a bucket per fitness class; the totals, means and class blocks are then printed from these
 * collections. Roles are matched by description, not by code. primaMansione and doppie in the
 * shared PassataRelazione carry over between calls, which is how an employee met again under a
 * second role is noticed.
 */
#include "core/base/conversioni_visita.h"
#include "core/base/date.h"
#include "documents/composer/conteggirelazione.h"
#include "documents/composer/rich/relazionepassata.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/vis_sottorecord.h"

#include <QCoreApplication>

#include <array>

namespace vorkan::documents {

using namespace core;
using records::TR_Visita;

namespace {

const QString kTrattini = u"  "_qs + QString(89, u'-');
const QString kRientro = u"      "_qs;

// The employees of a list with the seniority of those hired on a known date.
struct Elenco {
    QList<int> codici;
    QStringList voci;
    QList<int> giorni;
    void Aggiungi(const DipendenteRelazione &d, const QString &voce)
    {
        codici << d.dipendente->GetCOD_DIP();
        voci << voce;
        if (d.anzianita)
            giorni << *d.anzianita;
    }
};

// Classes 2, 3, 6 and 7 always show the notes' line; 1, 10 and 11 only when there are
// notes; the others the name alone.
QString VoceClasse(int classe, const QString &nome, const QString &note)
{
    switch (classe) {
    case 2:
    case 3:
    case 6:
    case 7:
        // The note lands in a paragraph of its own, because ScriviRiga turns the line end into a
        // break, and the indent is repeated here to line it up under the name.
        return nome + u"\r\n"_qs + kRientro + note;
    case 1:
    case 10:
    case 11:
        return note.isEmpty() ? nome : nome + u"\r\n"_qs + kRientro + note;
    default:
        return nome;
    }
}

QString TestoAnzianita(const QList<int> &giorni)
{
    // Summed in 64 bits because a long list of day counts could overflow an int; the mean fits one
    // again. The division drops the remainder: 400 and 801 days give 1201 / 2 = 600. An empty list
    // goes in as 0 days, which avoids dividing by zero.
    qint64 somma = 0;
    for (int g : giorni)
        somma += g;
    const AnniMesiGiorni amg = ConvertiGiorniAnniMesiGiorni(giorni.isEmpty() ? 0 : int(somma / giorni.size()));
    return QString::number(amg.anni) + u" anni "_qs + QString::number(amg.mesi) + u" mesi "_qs
        + QString::number(amg.giorni) + u" giorni."_qs;
}

} // namespace

void RigaRelazione(Editor &editor, const QString &testo, Stile stile, const QString &font, int dimensione, bool aCapo)
{
    ScriviRiga(editor, testo, stile, font, Qt::black, aCapo, J, dimensione);
}

void ScriviSezioneMansione(PassataRelazione &r, const MansioneRelazione &mansione,
                           std::vector<DipendenteRelazione> &dipendenti)
{
    Editor &e = r.editor;
    const StiliCarattere &s = r.stili;
    const OpzioniRelazioneSanitaria &o = r.opzioni;
    const auto courier = [&](const QString &testo, Stile stile, int dimensione, bool aCapo = true) {
        RigaRelazione(e, testo, stile, u"Courier New"_qs, dimensione, aCapo);
    };
    RigaRelazione(e, {}, s.StileNormale, u"Verdana"_qs, 9);
    courier(kTrattini, s.StileNormale, 9);
    RigaRelazione(e, u"   "_qs, s.StileNormale, u"Verdana"_qs, 10, false);
    RigaRelazione(e, u"DIPENDENTI CON MANSIONE DI: "_qs, s.StileNormale, u"Verdana"_qs, 11, false);
    RigaRelazione(e, mansione.testo, s.StileGrassetto, u"Verdana"_qs, 12);
    courier(kTrattini, s.StileNormale, 9);

    // Independent lists: someone no longer in service, or since moved to another role, can be
    // visited under this role without being counted in it, and the reverse.
    Elenco contati, visitati;
    QStringList rischi;
    // Twelve places so that classes 1 to 11 index directly; place 0 stays empty.
    std::array<QStringList, 12> classi;
    for (DipendenteRelazione &d : dipendenti) {
        records::TR_Dipendente &dip = *d.dipendente;
        TR_Visita *visita = nullptr;
        // The first medical visit under this role in the order of decrescenti is taken, so one
        // entry of dipendenti adds at most one visit.
        for (TR_Visita *v : d.decrescenti) {
            if (r.Mansione(v->GetCOD_MAN()) == mansione.testo && r.IsVisitaMedica(*v)) {
                visita = v;
                break;
            }
        }
        if (visita) {
            if (o.rischi) {
                records::TRL_Vis_Rischio *lista = visita->GetRischi();
                for (int k = 0; k < lista->Conta(); ++k) {
                    const QString rischio = r.Descrizione(core::TipoTabella::Rischi, lista->Elemento(k)->GetCOD_RIS());
                    if (!rischi.contains(rischio, Qt::CaseInsensitive))
                        rischi << rischio;
                }
            }
            const int classe = ConvertiTestoIdoneita(r.Descrizione(core::TipoTabella::Idoneita, visita->GetIDONEIT()));
            // A result outside 1 to 11 goes in no bucket, yet the employee still joins visitati,
            // so the class totals may add up to less than the visited total.
            if (classe >= 1 && classe <= 11)
                classi[size_t(classe)] << VoceClasse(classe, dip.GetNOM_DIP(), visita->GetNOT_IDO_NEW());
            visitati.Aggiungi(d, dip.GetNOM_DIP());
        }
        // A job role without a description is held by nobody: every employee without a
        // history would hold it.
        const bool tiene = d.inServizioFine && !mansione.testo.isEmpty()
            && ((d.ultimaVisita && d.ultimaVisita->testo == mansione.testo) || d.mansioneStoricoFine == mansione.testo);
        if (tiene && !contati.codici.contains(dip.GetCOD_DIP())) {
            if (o.etaMediaLavorativa && !d.anzianita)
                r.avvertimenti << u"Al dip. "_qs + dip.GetNOM_DIP()
                        + u" non è stata impostata la DATA ASSUNZIONE quindi non è possibile calcolare l'anzianità "
                          "lavorativa in maniera coerente."_qs;
            contati.Aggiungi(d, dip.GetNOM_DIP());
            const int codice = dip.GetCOD_DIP();
            // Employee 7 counted under role 3 is just remembered; met again under role 5 it adds
            // (7, 5) and (7, 3), and later under role 9 just (7, 9), since (7, 3) is already
            // listed.
            if (!r.primaMansione.contains(codice)) {
                r.primaMansione.insert(codice, mansione.codice);
            } else {
                for (const DoppiaMansione &doppia : {DoppiaMansione{codice, dip.GetNOM_DIP(), mansione.codice},
                                                     DoppiaMansione{codice, dip.GetNOM_DIP(), r.primaMansione[codice]}})
                    if (!r.doppie.contains(doppia))
                        r.doppie << doppia;
            }
        }
        // Lets Qt handle pending events during a long loop. Whatever they run must not resize
        // dipendenti, which the loop is still iterating.
        QCoreApplication::processEvents();
    }

    courier({}, s.StileNormale, 10);
    courier((r.sanMarino ? u"   NUMERO DIPENDENTI SOGGETTI A SORVEGLIANZA SANITARIA (*): "_qs
                         : u"   NUMERO DIPENDENTI (*): "_qs)
                + QString::number(contati.codici.size()),
            s.StileGrassetto, 10);
    if (o.nomiDipAttivi)
        for (const QString &nome : contati.voci)
            courier(kRientro + nome, s.StileNormale, 10);
    if (o.etaMediaLavorativa) {
        courier(u"      Anzianità lavorativa media (dip. totali) : "_qs, s.StileNormale, 10, false);
        courier(TestoAnzianita(contati.giorni), s.StileNormale, 10, false);
        courier({}, s.StileNormale, 10);
    }
    courier({}, s.StileNormale, 10);
    courier(u"   NUMERO DIPENDENTI VISITATI: "_qs + QString::number(visitati.codici.size()), s.StileGrassetto, 10);
    if (o.etaMediaLavorativa) {
        courier(u"      Anzianità lavorativa media (dip. visitati) : "_qs, s.StileNormale, 10, false);
        courier(TestoAnzianita(visitati.giorni), s.StileNormale, 10, false);
        courier({}, s.StileNormale, 10);
    }

    if (o.rischi && !rischi.isEmpty()) {
        courier({}, s.StileNormale, 9);
        courier(u"   "_qs, s.StileNormale, 10, false);
        courier(u"RISCHI E RIF. LGS"_qs, s.StileGrassetto, 10);
        for (const QString &rischio : rischi) {
            courier(kRientro, s.StileNormale, 10, false);
            courier(rischio, s.StileNormale, 10);
        }
    }

    // The printing order of the classes, not their numeric order. All eleven must appear here, or
    // the employees of a class left out would be missing from the class blocks.
    for (int classe : {1, 3, 7, 2, 6, 10, 8, 9, 11, 4, 5}) {
        const QStringList &voci = classi[size_t(classe)];
        if (voci.isEmpty())
            continue;
        courier({}, s.StileNormale, 9);
        courier(u"   "_qs, s.StileNormale, 10, false);
        courier(EtichettaClasseIdoneita(classe) + u" : "_qs + QString::number(voci.size()), s.StileGrassetto, 10);
        if (o.nominativiDipIdoneita) {
            for (const QString &voce : voci) {
                courier(kRientro, s.StileNormale, 10, false);
                courier(voce, s.StileNormale, 10);
            }
        }
    }
    QCoreApplication::processEvents();
}

} // namespace vorkan::documents
