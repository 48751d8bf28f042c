/*
 * Reads the health card's chip in the first card reader and copies its data into the employee
 * window. AvviaLettori must run first: it creates the reader access and connects its signals to
 * AggiornaPulsanteChip, which switches the button on and off. A click connects, sends the
 * commands, decodes the answer, fills the fields and disconnects. A null m_accesso means that no
 * reader access is available, and the methods that use it test for that.
 */
#include "core/base/notificatore.h"
#include "core/identity/ricerche.h"
#include "core/services/tesserasanitaria.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/registry/accessotessere.h"
#include "forms/registry/campiform.h"
#include "forms/registry/f_dipendente.h"
#include "forms/registry/fr_dipendente_storico.h"
#include "forms/registry/identitadipendente.h"

#include <QPushButton>

// The health card's chip read through the card readers.
namespace vorkan::forms {

namespace {

QString Fallito(const QString &funzione, long codice, const AccessoTessere &accesso)
{
    // The cast to 32 bits keeps the code at eight hex digits where long has 64 bits: -1 prints as
    // FFFFFFFF, not as sixteen digits.
    return u"FALLITO - "_qs + funzione + u" fallito con il seguente codice di errore "_qs
        + QStringLiteral("%1").arg(quint32(codice), 8, 16, QChar(u'0')).toUpper() + u" ("_qs
        + accesso.TestoErrore(codice) + u")."_qs;
}

} // namespace

void TIdentitaDipendente::AvviaLettori()
{
    if (FabbricaAccessoTessere *fabbrica = GetFabbricaAccessoTessere())
        m_accesso = fabbrica->Crea();
    if (!m_accesso) {
        core::Informa(u"Lettore Tessera Sanitaria. Impossibile accedere a Winscard.dll."_qs);
        return;
    }
    // Without the smart-card service there is nothing to watch; the button stays off.
    if (!m_accesso->Avvia()) {
        // Dropping the object makes the later methods act as if no reader were present.
        m_accesso.reset();
        return;
    }
    connect(m_accesso.get(), &AccessoTessere::LettoriCambiati, this, &TIdentitaDipendente::AggiornaPulsanteChip);
    connect(m_accesso.get(), &AccessoTessere::StatoCartaCambiato, this, &TIdentitaDipendente::AggiornaPulsanteChip);
    // A card may already be in the reader before the signals are connected, so the first state is
    // read directly.
    AggiornaPulsanteChip();
}

void TIdentitaDipendente::AggiornaPulsanteChip()
{
    // Off first, so the early return below leaves the button disabled.
    PSB_TesseraSanitaria->setEnabled(false);
    if (!m_accesso || m_accesso->Lettori().isEmpty())
        return;
    const QString lettore = m_accesso->Lettori().first();
    const int stato = m_accesso->StatoCarta(lettore);
    // The range test relies on the enumerators' order: a state placed between these two counts as
    // usable.
    PSB_TesseraSanitaria->setEnabled(stato >= CartaEsclusiva && stato <= CartaDisponibile
                                     && !m_accesso->IsConnesso(lettore));
}

void TIdentitaDipendente::PSB_TesseraSanitariaClick()
{
    leggiChip();
    // Runs after every outcome of the read, since leggiChip can return at several points.
    AggiornaPulsanteChip();
}

void TIdentitaDipendente::leggiChip()
{
    if (!m_accesso || m_accesso->Lettori().isEmpty()) {
        core::Informa(u"Nessun lettore di tessere sanitaria disponibile"_qs);
        return;
    }
    AccessoTessere &a = *m_accesso;
    const QString lettore = a.Lettori().first();
    // Zero means success. Nothing is connected yet on failure, so this return needs no
    // Disconnetti, unlike the later ones.
    if (const long r = a.Connetti(lettore); r != 0) {
        core::Informa(Fallito(u"SCardConnect"_qs, r, a));
        return;
    }
    QByteArray dati;
    // The commands go out in their listed order, and the first failure ends the reading.
    for (const char *comando : core::kComandiTessera) {
        if (const long r = a.Trasmetti(lettore, core::BytesComando(QString::fromLatin1(comando)), dati); r != 0) {
            core::Informa(Fallito(u"SCardTransmit"_qs, r, a));
            (void)a.Disconnetti(lettore);
            return;
        }
    }
    // The short read is tried only when the commands left no data. Its result code is ignored, and
    // the decoder below judges whatever dati holds.
    if (dati.isEmpty())
        (void)a.Trasmetti(lettore, core::BytesComando(QString::fromLatin1(core::kComandoLetturaBreve)), dati);
    core::DatiTessera t;
    QString errore;
    if (!core::DecodificaDatiTessera(dati, t, errore)) {
        core::Errore(u"Non letto correttamente : "_qs + errore);
        (void)a.Disconnetti(lettore);
        return;
    }

    // Fields are written only from here on, after a successful decoding, so a failed reading
    // leaves the window as it was.
    TF_Dipendente &f = m_finestra;
    f.MLE_Cognome->setText(t.cognome);
    f.MLE_Nome->setText(t.nome);
    if (t.dataNascita.isValid()) {
        f.MLDTE_DatNas->ImpostaData(t.dataNascita);
        emit f.MLDTE_DatNas->Uscita();
    } else {
        // An invalid date leaves the date field alone and is shown as read, while the other data
        // is still copied.
        core::Informa(u"La data di nascita letta dalla tessera non è valida: "_qs + t.testoNascita);
    }
    // Code 1 for "M", 2 for any other letter.
    impostaSesso(t.sesso != u"M"_qs);
    f.MLE_CodFis->setText(t.codiceFiscale);
    if (const core::Luogo comune = core::GetComuneDaCodiceCatastale(t.codiceNascita, m_db); comune.trovato) {
        f.MLE_ComNas->setText(comune.comune);
        f.MLE_ProvNas->setText(comune.provincia);
    } else if (const QString nazione = core::GetNazioneDaCodiceCatastale(t.codiceNascita, m_db); !nazione.isEmpty()) {
        f.MLE_ComNas->setText(nazione);
        // The province is cleared because one left from earlier would not belong to a foreign
        // country. A code matching nothing leaves both fields unchanged.
        f.MLE_ProvNas->clear();
    }
    // Residence is looked up among municipalities alone; without a match the address already shown
    // is kept.
    if (const core::Luogo residenza = core::GetComuneDaCodiceCatastale(t.codiceResidenza, m_db); residenza.trovato) {
        TFR_Dipendente_Storico *s = f.FR_Dipendente_Storico1;
        s->MLE_ComRes->setText(residenza.comune);
        s->MLE_ProvRes->setText(residenza.provincia);
        s->MLE_CAPRes->setText(residenza.cap);
    }
    f.MLE_Nominativo->setText(t.cognome + u' ' + t.nome);
    // The fields are already filled, so a failed disconnection is reported without undoing them.
    if (const long r = a.Disconnetti(lettore); r != 0)
        core::Informa(Fallito(u"SCardDisconnect"_qs, r, a));
}

} // namespace vorkan::forms
