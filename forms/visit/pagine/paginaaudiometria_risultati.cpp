// The audiometry page's result texts and its imports from the practice's Access audiometry file.

#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/base/testosql.h"
#include "core/files/cartelle.h"
#include "core/files/filedatabase.h"
#include "core/ui/ml_controlli.h"
#include "forms/visit/pagine/paginaaudiometria.h"
#include "records/employee_visit/dipendente.h"

#include <QDateTime>
#include <QFileInfo>

namespace vorkan::forms {

namespace {

// The same function both writes the result value and recognises it later, so a change of wording
// here makes values already stored read as typed by the user. With general "2", right "1" and left
// "3" it gives "Classe Merluzzi:2 dx.: 1 sx.: 3"; under IsClienteTosvaniCognome only "Classe
// Merluzzi:2", so there a change of the sides alone leaves the text as it was.
QString TestoMerluzzi(const QString &generale, const QString &destro, const QString &sinistro)
{
    if (core::IsClienteTosvaniCognome())
        return u"Classe Merluzzi:"_qs + generale;
    return u"Classe Merluzzi:"_qs + generale + u" dx.: "_qs + destro + u" sx.: "_qs + sinistro;
}

// Empty sides still leave the labels, so the text is never empty and can't be confused with a
// result value not yet written.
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
    // A text may carry a time after the date, so only its first ten characters are read:
    // "05/03/2021 00:00:00" is tried as "05/03/2021", day first. A text in neither format gives a
    // null date.
    if (v.metaType().id() == QMetaType::QString) {
        const QString t = v.toString().trimmed();
        for (const QString &formato : {u"dd/MM/yyyy"_qs, u"yyyy-MM-dd"_qs})
            if (const QDate d = QDate::fromString(t.left(10), formato); d.isValid())
                return d;
        return {};
    }
    return v.toDate();
}

const QString kErroreImportazione = u"Errori occorsi durante l'importazione del dati dal programma Access:\r\n"_qs;

// The one row of the file for the employee on that date; else the text of the failure.
const QVariantMap *RigaAudiometria(const QList<QVariantMap> &righe, const QString &nome, QDate nascita, QDate esame,
                                   QString &errore)
{
    // Matched in code: the name never becomes part of a statement.
    QList<const QVariantMap *> trovate;
    // The name must be equal to the letter, capitals and inner spaces included. The pointers
    // collected refer to elements of the caller's list, so the list must stay alive and unchanged
    // while the returned row is in use.
    for (const QVariantMap &r : righe)
        if (r.value(u"Nominativo"_qs).toString() == nome && DataDi(r.value(u"Data nascita"_qs)) == nascita
            && DataDi(r.value(u"Data esame"_qs)) == esame)
            trovate << &r;
    // Two matching rows fail just as none does: nothing tells which examination is the right one,
    // and both cases end with the same message.
    if (trovate.size() == 1)
        return trovate.first();
    // The statement the search stands for, shown to the user only.
    const QString interrogazione = u"SELECT * FROM Audiometria WHERE Nominativo = "_qs + core::QuotaTesto(nome)
                                   + u" AND Audiometria.[Data nascita] = DateValue("_qs
                                   + core::QuotaTesto(nascita.toString(u"dd/MM/yyyy"_qs)) + u")"_qs
                                   + u" AND Audiometria.[Data esame] = DateValue("_qs
                                   + core::QuotaTesto(esame.toString(u"dd/MM/yyyy"_qs)) + u")"_qs;
    errore = u"ATTENZIONE!!! Audiometria non trovata : \r\n"_qs + interrogazione;
    return nullptr;
}

} // namespace

// Compares with the classes now in the fields, whereas ValoreRisultatoAggiornato compares with the
// remembered ones. An empty value never matches, since each text begins with a fixed label.
bool PaginaAudiometria::IsValoreRisultatoAutomatico(const QString &valore) const
{
    const ClassiAudiometria c = Classi();
    return valore == TestoMerluzzi(c.merluzziGen, c.merluzziDx, c.merluzziSx) || valore == TestoMPB(c.mpbDx, c.mpbSx)
        || valore == TestoAlberaBeatrice(c.alberaBeatrice);
}

void PaginaAudiometria::RicordaValoreRisultato(const QString &valore)
{
    // All the classes are remembered together, whichever of the three texts matched; a value typed
    // by the user leaves the memory untouched.
    if (!core::IsClienteTramelva() && IsValoreRisultatoAutomatico(valore))
        m_memoria = Classi();
}

// The fields already hold the new classes when this runs, so the old value can only be recognised
// through m_memoria. With "2", "1", "1" remembered and "Classe Merluzzi:2 dx.: 1 sx.: 1" as value,
// a general class changed to "3" gives "Classe Merluzzi:3 dx.: 1 sx.: 1"; the same value with a
// word added by hand gives nullopt.
std::optional<QString> PaginaAudiometria::ValoreRisultatoAggiornato(const QString &valore)
{
    if (core::IsClienteTramelva())
        return std::nullopt;
    const ClassiAudiometria &m = m_memoria;
    bool sovrascrivibile = valore.isEmpty() || valore == TestoMerluzzi(m.merluzziGen, m.merluzziDx, m.merluzziSx)
        || valore == TestoAlberaBeatrice(m.alberaBeatrice) || valore == TestoMPB(m.mpbDx, m.mpbSx);
    // Here the short form counts as the page's own too, with a colon or with a blank after the
    // label.
    if (core::IsClienteTosvaniCognome())
        sovrascrivibile = sovrascrivibile || valore == u"Classe Merluzzi:"_qs + m.merluzziGen
            || valore == u"Classe Merluzzi "_qs + m.merluzziGen;
    if (!sovrascrivibile)
        return std::nullopt;
    const ClassiAudiometria c = Classi();
    // "0" counts as no Albera-Beatrice value, so the choice passes on to MPB or Merluzzi.
    if (!c.alberaBeatrice.isEmpty() && c.alberaBeatrice != u"0"_qs) {
        // Only the classes just written are remembered; the other groups keep what they held
        // before.
        m_memoria.alberaBeatrice = c.alberaBeatrice;
        return TestoAlberaBeatrice(c.alberaBeatrice);
    }
    // One filled MPB side is enough to prefer MPB. With no class at all the Merluzzi text is still
    // returned, with its labels and no values.
    if (c.mpbDx.isEmpty() && c.mpbSx.isEmpty()) {
        m_memoria.merluzziGen = c.merluzziGen;
        m_memoria.merluzziDx = c.merluzziDx;
        m_memoria.merluzziSx = c.merluzziSx;
        return TestoMerluzzi(c.merluzziGen, c.merluzziDx, c.merluzziSx);
    }
    m_memoria.mpbDx = c.mpbDx;
    m_memoria.mpbSx = c.mpbSx;
    return TestoMPB(c.mpbDx, c.mpbSx);
}

// Every check comes before the first setText, so a failure at any step leaves the classes as they
// were.
void PaginaAudiometria::ImportaDaAccess(bool mpb)
{
    const auto errore = [](const QString &testo) {
        core::MostraMessaggio(kErroreImportazione + testo, {core::mbOk}, core::TipoMessaggio::Errore);
    };
    // Saved first: the instrument's program reads the stored visit; a failed save is shown.
    if (!m_access.salva || !m_access.salva())
        return;
    const records::TR_Dipendente *dipendente = m_access.dipendente ? m_access.dipendente() : nullptr;
    // A code of 0 is treated like a missing employee.
    if (!dipendente || dipendente->GetCOD_DIP() == 0)
        return errore(u"ATTENZIONE!!! Errore occorso durante la ricerca dell'Audiometria : \r\n"_qs
                      + u"Dipendente non trovato in archivio"_qs);
    // No separator is added between folder and file name, so the folder text has to end with one.
    const QString percorso = core::GetCartellaUtility() + u"Audiometria.mde"_qs;
    if (!QFileInfo::exists(percorso))
        return errore(u"Il file Audiometria.mde non è stato trovato nel percorso : \r\n"_qs + percorso);
    QString motivo;
    const std::unique_ptr<core::DatabaseStrumento> file = core::ApriDatabaseStrumento(percorso, motivo);
    if (!file)
        return errore(u"Errori durante la connessione ad Access: \r\n"_qs + motivo);
    // The whole table is read into this list and riga points into it, so it must outlive the
    // assignments below.
    QList<QVariantMap> righe;
    if (const core::Esito e = file->LeggiTabella(u"Audiometria"_qs, righe); !e)
        return errore(u"Errori durante la creazione query Access: \r\n"_qs + e.messaggio);
    QString nonTrovata;
    const QVariantMap *riga = RigaAudiometria(righe, dipendente->GetNOM_DIP(), dipendente->GetDAT_NAS(),
                                              m_access.dataVisita ? m_access.dataVisita() : QDate(), nonTrovata);
    if (!riga)
        return errore(nonTrovata);
    if (mpb) {
        // The MPB classes are copied as text, while Merluzzi's go through toInt, where an empty
        // column becomes "0". Albera-Beatrice is touched in neither case, so a value other than
        // "0" there still comes first in the result.
        MLE_MPBDx->setText(riga->value(u"MerluzDx2002"_qs).toString());
        MLE_MPBSx->setText(riga->value(u"MerluzSin2002"_qs).toString());
        MLE_MerluzziDx->setText(u"0"_qs);
        MLE_MerluzziSx->setText(u"0"_qs);
        MLE_MerluzziGen->clear();
    } else {
        MLE_MerluzziDx->setText(QString::number(riga->value(u"MerluzDx"_qs).toInt()));
        MLE_MerluzziSx->setText(QString::number(riga->value(u"MerluzSin"_qs).toInt()));
        MLE_MerluzziGen->clear();
        // A side left filled here would make ValoreRisultatoAggiornato choose the MPB text over
        // the Merluzzi classes just imported.
        MLE_MPBDx->clear();
        MLE_MPBSx->clear();
    }
    // The result value follows even when no class changed.
    emit ClassiCambiate();
    core::Informa(mpb ? u"Dati MPB importati."_qs : u"Dati Merluzzi importati."_qs);
}

} // namespace vorkan::forms
