/*
 * Keeps the result value of the general data in step with the hearing classes of the audiometry
 * page, and imports those classes from an Access file. A change of class on the page leads to
 * AggiornaValoriRisultatiAudio, which replaces the result only while it is empty or still reads as
 * a text built here. m_memoriaAudio holds the classes that text was built from, and so tells an
 * automatic result from one the user typed. An import saves the visit, finds its row in the file,
 * hands the classes to the page and then updates the result from the page.
 */
#include "forms/visit/f_visita.h"

#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/base/testosql.h"
#include "core/files/cartelle.h"
#include "core/files/filedatabase.h"
#include "core/ui/ml_controlli.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/visita.h"

#include <QDateTime>
#include <QFileInfo>

namespace vorkan::forms {

namespace {

// With 2, 1 and 3 this gives "Classe Merluzzi:2 dx.: 1 sx.: 3", or just "Classe Merluzzi:2" for
// the client tested here. The text is also compared letter by letter with stored results, so a
// change of wording or spacing makes earlier automatic results count as typed by the user.
QString TestoMerluzzi(const QString &generale, const QString &destro, const QString &sinistro)
{
    if (core::IsClienteTosvaniCognome())
        return u"Classe Merluzzi:"_qs + generale;
    return u"Classe Merluzzi:"_qs + generale + u" dx.: "_qs + destro + u" sx.: "_qs + sinistro;
}

QString TestoMPB(const QString &destro, const QString &sinistro)
{
    return u"MPB: dx.: "_qs + destro + u" sx.: "_qs + sinistro;
}

QString TestoAlberaBeatrice(const QString &valore) { return u"Albera Beatrice:"_qs + valore; }

// A date column of the instrument's table, whether it comes as a date, a moment or a text.
QDate DataDi(const QVariant &v)
{
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime().date();
    if (v.metaType().id() == QMetaType::QString) {
        // Both formats are ten characters long, so the cut drops a time after the date:
        // "03/05/2024 00:00:00" is read as 3 May 2024.
        const QString t = v.toString().trimmed();
        for (const QString &formato : {u"dd/MM/yyyy"_qs, u"yyyy-MM-dd"_qs})
            if (const QDate d = QDate::fromString(t.left(10), formato); d.isValid())
                return d;
        // A text in neither format gives an invalid date, which equals no valid birth or exam
        // date.
        return {};
    }
    return v.toDate();
}

const QString kErroreImportazione = u"Errori occorsi durante l'importazione del dati dal programma Access:\r\n"_qs;

} // namespace

// Compares with the classes the page shows now, while the update below compares with the
// remembered ones. It serves the loading, when nothing has been remembered yet.
bool TF_Visita::IsValoreRisultatoAutomatico() const
{
    const QString risultato = ui.DatiVisita->ValoreRisultati();
    const ClassiAudiometria c = Audiometria().Classi();
    return risultato == TestoMerluzzi(c.merluzziGen, c.merluzziDx, c.merluzziSx)
        || risultato == TestoMPB(c.mpbDx, c.mpbSx) || risultato == TestoAlberaBeatrice(c.alberaBeatrice);
}

void TF_Visita::AggiornaValoriRisultatiAudio()
{
    if (core::IsClienteTramelva())
        return;
    if (m_caricamento) {
        // Showing a stored visit writes nothing; an automatic text it holds is remembered so
        // that later changes still follow it.
        if (IsValoreRisultatoAutomatico())
            m_memoriaAudio = Audiometria().Classi();
        return;
    }
    // The page already holds the new classes when a change is reported, so the old text can be
    // recognised only from the remembered ones. If 1, 1, 1 is remembered and the result is the
    // text of 1, 1, 1, a change to 2, 1, 2 replaces it; a result with a word added by hand matches
    // nothing and stays.
    const ClassiAudiometria &m = m_memoriaAudio;
    const QString risultato = ui.DatiVisita->ValoreRisultati();
    bool sovrascrivibile = risultato.isEmpty() || risultato == TestoMerluzzi(m.merluzziGen, m.merluzziDx, m.merluzziSx)
        || risultato == TestoAlberaBeatrice(m.alberaBeatrice) || risultato == TestoMPB(m.mpbDx, m.mpbSx);
    // For this client a space in place of the colon is accepted too, so "Classe Merluzzi 2" still
    // follows the classes.
    if (core::IsClienteTosvaniCognome())
        sovrascrivibile = sovrascrivibile || risultato == u"Classe Merluzzi:"_qs + m.merluzziGen
            || risultato == u"Classe Merluzzi "_qs + m.merluzziGen;
    if (!sovrascrivibile)
        return;
    const ClassiAudiometria c = Audiometria().Classi();
    // One text is chosen, in this order: alberaBeatrice unless empty or "0", then Merluzzi when
    // both MPB sides are empty, otherwise MPB, for which one filled side is enough.
    if (!c.alberaBeatrice.isEmpty() && c.alberaBeatrice != u"0"_qs) {
        ui.DatiVisita->ImpostaValoreRisultati(TestoAlberaBeatrice(c.alberaBeatrice));
        // Just the classes of the text written are remembered; those of the other two kinds keep
        // their earlier values.
        m_memoriaAudio.alberaBeatrice = c.alberaBeatrice;
    } else if (c.mpbDx.isEmpty() && c.mpbSx.isEmpty()) {
        ui.DatiVisita->ImpostaValoreRisultati(TestoMerluzzi(c.merluzziGen, c.merluzziDx, c.merluzziSx));
        m_memoriaAudio.merluzziGen = c.merluzziGen;
        m_memoriaAudio.merluzziDx = c.merluzziDx;
        m_memoriaAudio.merluzziSx = c.merluzziSx;
    } else {
        ui.DatiVisita->ImpostaValoreRisultati(TestoMPB(c.mpbDx, c.mpbSx));
        m_memoriaAudio.mpbDx = c.mpbDx;
        m_memoriaAudio.mpbSx = c.mpbSx;
    }
}

// True only when exactly one row matched. False with an empty errore means that the save failed
// and was already told, so callers show errore only when it has text. Of valori, just the pair
// asked for is filled.
bool TF_Visita::ImportaAudiometriaAccess(bool merluzzi, bool mpb, QString &errore, ValoriAudiometriaAccess &valori)
{
    errore.clear();
    valori = {};
    // Saved first: the instrument's program reads the stored visit; a failed save is shown.
    if (!SalvaVisitaConMessaggio(true))
        return false;
    if (!m_dipendente || m_dipendente->GetCOD_DIP() == 0) {
        errore = u"ATTENZIONE!!! Errore occorso durante la ricerca dell'Audiometria : \r\n"_qs
                 + u"Dipendente non trovato in archivio"_qs;
        return false;
    }
    const QString percorso = core::GetCartellaUtility() + u"Audiometria.mde"_qs;
    if (!QFileInfo::exists(percorso)) {
        errore = u"Il file Audiometria.mde non è stato trovato nel percorso : \r\n"_qs + percorso;
        return false;
    }
    QString motivo;
    const std::unique_ptr<core::DatabaseStrumento> file = core::ApriDatabaseStrumento(percorso, motivo);
    if (!file) {
        errore = u"Errori durante la connessione ad Access: \r\n"_qs + motivo;
        return false;
    }
    QList<QVariantMap> righe;
    if (const core::Esito e = file->LeggiTabella(u"Audiometria"_qs, righe); !e) {
        errore = u"Errori durante la creazione query Access: \r\n"_qs + e.messaggio;
        return false;
    }
    // Matched in code: the name never becomes part of a statement.
    const QString nome = m_dipendente->GetNOM_DIP();
    const QDate nascita = m_dipendente->GetDAT_NAS();
    const QDate esame = m_visita->GetDAT_VIS();
    // These point into righe, which must therefore stay alive and unchanged until the row has been
    // read; the const loop keeps the list from detaching.
    QList<const QVariantMap *> trovate;
    for (const QVariantMap &r : std::as_const(righe))
        if (r.value(u"Nominativo"_qs).toString() == nome && DataDi(r.value(u"Data nascita"_qs)) == nascita
            && DataDi(r.value(u"Data esame"_qs)) == esame)
            trovate << &r;
    // No match and several matches end alike: with duplicates there is no telling which row
    // belongs to the visit.
    if (trovate.size() != 1) {
        // The statement the search stands for, shown to the user only.
        const QString interrogazione = u"SELECT * FROM Audiometria WHERE Nominativo = "_qs + core::QuotaTesto(nome)
                                       + u" AND Audiometria.[Data nascita] = DateValue("_qs
                                       + core::QuotaTesto(nascita.toString(u"dd/MM/yyyy"_qs)) + u")"_qs
                                       + u" AND Audiometria.[Data esame] = DateValue("_qs
                                       + core::QuotaTesto(esame.toString(u"dd/MM/yyyy"_qs)) + u")"_qs;
        errore = u"ATTENZIONE!!! Audiometria non trovata : \r\n"_qs + interrogazione;
        return false;
    }
    const QVariantMap &riga = *trovate.first();
    // Read as a number, so a missing or non-numeric value becomes "0". The MPB pair below is taken
    // as text and stays empty when missing, which the choice of the result text treats as absent.
    if (merluzzi) {
        valori.merluzziDx = QString::number(riga.value(u"MerluzDx"_qs).toInt());
        valori.merluzziSx = QString::number(riga.value(u"MerluzSin"_qs).toInt());
    }
    if (mpb) {
        valori.mpbDx = riga.value(u"MerluzDx2002"_qs).toString();
        valori.mpbSx = riga.value(u"MerluzSin2002"_qs).toString();
    }
    // The page still has its previous classes here; the imported ones reach it in the caller,
    // which runs the update again.
    AggiornaValoriRisultatiAudio();
    return true;
}

void TF_Visita::SB_ImportMerluzziFromAccessClick()
{
    QString errore;
    ValoriAudiometriaAccess valori;
    if (!ImportaAudiometriaAccess(true, false, errore, valori)) {
        if (!errore.isEmpty())
            core::MostraMessaggio(kErroreImportazione + errore, {core::mbOk}, core::TipoMessaggio::Errore);
        return;
    }
    // The page comes first: the update reads the classes from it, not from valori.
    Audiometria().ImpostaMerluzziAccess(valori.merluzziDx, valori.merluzziSx);
    AggiornaValoriRisultatiAudio();
    core::Informa(u"Dati Merluzzi importati."_qs);
}

void TF_Visita::SB_ImportMPBFromAccessClick()
{
    QString errore;
    ValoriAudiometriaAccess valori;
    if (!ImportaAudiometriaAccess(false, true, errore, valori)) {
        if (!errore.isEmpty())
            core::MostraMessaggio(kErroreImportazione + errore, {core::mbOk}, core::TipoMessaggio::Errore);
        return;
    }
    Audiometria().ImpostaMPBAccess(valori.mpbDx, valori.mpbSx);
    AggiornaValoriRisultatiAudio();
    core::Informa(u"Dati MPB importati."_qs);
}

// To be run once per window: a second run would connect the signals twice, and one click would
// then import twice.
void TF_Visita::collegaAudiometria()
{
    PaginaAudiometria *pagina = ui.Audiometria;
    connect(pagina, &PaginaAudiometria::ClassiCambiate, this, &TF_Visita::AggiornaValoriRisultatiAudio);
    connect(pagina, &PaginaAudiometria::ImportaMerluzziChiesto, this, &TF_Visita::SB_ImportMerluzziFromAccessClick);
    connect(pagina, &PaginaAudiometria::ImportaMPBChiesto, this, &TF_Visita::SB_ImportMPBFromAccessClick);
}

} // namespace vorkan::forms
