/*
 * Writes the previous jobs of a visit into the caller's list, followed by a closing statement on
 * earlier exposures. A job with a complete description is copied as it stands; otherwise its
 * fields are laid out as labelled lines, padded for columns or unpadded for the compact form.
 * Those lines are then folded into a single list item, joined by blanks or by line breaks
 * according to the compact flag.
 */
#include "documents/composer/testianamnesilavorativa.h"

#include "core/base/conversioni.h"
#include "core/base/date.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/recordvisita.h"
#include "documents/composer/segnalibricomuni.h"
#include "documents/composer/testibase.h"
#include "records/company/campi.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/vis_sottorecord.h"
#include "records/employee_visit/visita.h"

namespace vorkan::documents {

namespace {

// Same width as the padding in ValoreColonnaLavoro; change both together or the risk pieces and
// the other values stop matching.
constexpr int kPezzoRischi = 50;

// The column lines of a job without a complete description: period, items, risks.
QStringList RigheColonneLavoro(const records::TR_Vis_Lav_Prec &l)
{
    QStringList righe;
    if (const QString periodo = PeriodoLavoroPrecedente(l); !periodo.isEmpty())
        righe << periodo;
    righe << u"azienda:  "_qs + ValoreColonnaLavoro(l.GetAZIENDA());
    if (!l.GetREPARTO().isEmpty())
        righe << u"reparto:  "_qs + ValoreColonnaLavoro(l.GetREPARTO());
    righe << u"mansione: "_qs + ValoreColonnaLavoro(l.GetMAN_DES());
    if (!l.GetCONTRATTO().isEmpty())
        righe << u"contratto:  "_qs + ValoreColonnaLavoro(l.GetCONTRATTO());
    // A text of 120 characters gives pieces of 50, 50 and 20, and only the first carries the
    // label. Empty risks give no piece and so no line at all, whereas the compact form still
    // writes its bare label.
    const QStringList pezzi = PezziRischiLavoro(l.GetRISCHI());
    for (qsizetype i = 0; i < pezzi.size(); ++i)
        righe << (i == 0 ? u"rischi:   "_qs : QString(13, u' ')) + pezzi[i];
    return righe;
}

// Same items in the same order as the column form, but with single blanks and the values unpadded,
// since they end up on one line.
QStringList RigheCompatteLavoro(const records::TR_Vis_Lav_Prec &l)
{
    QStringList righe;
    if (const QString periodo = PeriodoLavoroPrecedente(l); !periodo.isEmpty())
        righe << periodo;
    righe << u"azienda: "_qs + l.GetAZIENDA();
    if (!l.GetREPARTO().isEmpty())
        righe << u"reparto: "_qs + l.GetREPARTO();
    righe << u"mansione: "_qs + l.GetMAN_DES();
    if (!l.GetCONTRATTO().isEmpty())
        righe << u"contratto: "_qs + l.GetCONTRATTO();
    righe << u"rischi: "_qs + l.GetRISCHI();
    return righe;
}

// Joined by single blanks, none before the first non-empty text.
QString UnisciCompatto(const QStringList &righe)
{
    QString testo;
    // The test looks at the text built so far, so the empty entry that the caller may put in front
    // adds nothing; an empty entry further on would still add its blank.
    for (const QString &r : righe) {
        if (!testo.isEmpty())
            testo += u' ';
        testo += r;
    }
    return testo;
}

} // namespace

QString PeriodoLavoroPrecedente(const records::TR_Vis_Lav_Prec &lavoro)
{
    // One date alone is not enough: the job then falls back to PERIODO. An empty result tells both
    // line builders to leave the period out.
    if (!core::IsDataZero(lavoro.GetDAT_INI()) && !core::IsDataZero(lavoro.GetDAT_FIN()))
        return DataDocumento(lavoro.GetDAT_INI()) + u" al "_qs + DataDocumento(lavoro.GetDAT_FIN());
    return lavoro.GetPERIODO().toUpper();
}

QStringList PezziRischiLavoro(const QString &rischi)
{
    QStringList pezzi;
    // The cut goes by position and may split a word; mid stops at the end of the text, so the last
    // piece can be shorter.
    for (qsizetype i = 0; i < rischi.size(); i += kPezzoRischi)
        pezzi << rischi.mid(i, kPezzoRischi);
    return pezzi;
}

// Padding never shortens: a value longer than 50 characters is returned whole.
QString ValoreColonnaLavoro(const QString &valore) { return valore.leftJustified(50); }

void TestoAnamnesiLavorativa(ContestoComposizione &contesto, records::TR_Visita &visita, QStringList &righe,
                             bool compatto)
{
    if (contesto.Variante(core::Interruttore::VarianteAnamnesiLavorativaConDataAssunzione)) {
        // The employee is looked up in the database the visit belongs to; if none is found, the
        // line is simply missing.
        if (const auto dipendente = CaricaDipendente(records::DatabaseDi(visita), visita.GetCOD_DIP()))
            righe << u"Data assunzione : "_qs + DataDocumento(dipendente->GetDAT_ASS());
    }
    records::TRL_Vis_Lav_Prec *lavori = visita.GetLavoriPrecedenti();
    // A missing list and an empty one are treated alike and give one placeholder item, which is an
    // empty text under NO_PUNTINI.
    if (!lavori || lavori->Conta() == 0)
        righe << ValoreOPuntini({});
    for (int i = 0; lavori && i < lavori->Conta(); ++i) {
        const records::TR_Vis_Lav_Prec &l = *lavori->Elemento(i);
        if (!l.GetDESCRIZ().isEmpty()) {
            righe << l.GetDESCRIZ();
            continue;
        }
        QStringList blocco;
        // The test is on the caller's whole list, so the first job is also set off when something,
        // such as the hiring date, stands before it. In the compact form this empty entry vanishes
        // in the joining.
        if (!righe.isEmpty())
            blocco << QString();
        blocco << (compatto ? RigheCompatteLavoro(l) : RigheColonneLavoro(l));
        if (compatto) {
            righe << UnisciCompatto(blocco);
        } else {
            QString testo;
            // All lines of the job become one list item with breaks inside it, so the number of
            // items does not tell the number of printed lines.
            for (const QString &r : blocco)
                testo += r + kACapoSegnalibro;
            righe << testo;
        }
    }
    righe << QString() << u"Esposizioni precedenti: "_qs + core::ConvertiBooleanoInSiNo(visita.GetESP_PRE());
}

} // namespace vorkan::documents
