/*
 * Fills the identity fields of the employee window from the fiscal code or the magnetic stripe,
 * and computes the fiscal code from those fields. The window's widgets are the shared state:
 * values are read from them and written straight back, with no copy kept here. The stripe takes
 * two steps: PSB_TesSanBandaClick empties the fields and shows the input line, then Return in that
 * line runs LeggiBanda. Setting a date from code is followed by its Uscita signal, so the slots
 * connected to it run as well.
 */
#include "forms/registry/identitadipendente.h"

#include "core/base/codici.h"
#include "core/base/date.h"
#include "core/base/notificatore.h"
#include "core/services/bandamagnetica.h"
#include "core/services/codicefiscale.h"
#include "core/ui/dialogobase.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/registry/accessotessere.h"
#include "forms/registry/campiform.h"
#include "forms/registry/combotabella.h"
#include "forms/registry/f_dipendente.h"
#include "records/company/luoghi.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace vorkan::forms {

namespace {

constexpr int kMaschio = 1;
constexpr int kFemmina = 2;

// The cadastral code of the one municipality, else the one country, of that name.
QString CodiceLuogo(const QString &luogo, core::Database *db)
{
    if (luogo.isEmpty())
        return {};
    core::TFiltroComune comune;
    comune.SetDescrizione(luogo);
    records::TRL_Comune comuni(db);
    // Municipalities are searched first, so a name found in both tables yields the municipality's
    // code.
    if (comuni.Carica(comune, {}, true))
        return comuni.Elemento(0)->GetCOD_BEL();
    core::TFiltroNazione nazione;
    nazione.SetDescrizione(luogo);
    records::TRL_Nazione nazioni(db);
    if (nazioni.Carica(nazione, {}, true))
        return nazioni.Elemento(0)->GetCOD_BEL();
    // A name found in neither table gives an empty code, the same result as an empty birthplace.
    return {};
}

} // namespace

// The window is the QObject parent and so deletes this object, while the widgets created here are
// children of the tab.
TIdentitaDipendente::TIdentitaDipendente(TF_Dipendente &finestra, QWidget *scheda, core::Database *db)
    : QObject(&finestra)
    , m_finestra(finestra)
    , m_db(db)
{
    SB_CodFis = core::CreaPulsanteRapido(scheda, u"SB_CodFis"_qs, u"C.F."_qs);
    SB_CodFis->setToolTip(u"Calcolo automatico del Codice Fiscale"_qs);
    SpeedButton2 = core::CreaPulsanteRapido(scheda, u"SpeedButton2"_qs, u"Inv."_qs);
    SpeedButton2->setToolTip(u"Calcolo automatico del Codice Fiscale INVERSO"_qs);
    PSB_TesseraSanitaria = new QPushButton(u"Tes. San. (Chip)"_qs, scheda);
    PSB_TesseraSanitaria->setObjectName(u"PSB_TesseraSanitaria"_qs);
    PSB_TesseraSanitaria->setAutoDefault(false);
    // Stays off until AggiornaPulsanteChip finds a usable card in the first reader.
    PSB_TesseraSanitaria->setEnabled(false);
    PSB_TesSanBanda = new QPushButton(u"Tes. San. (Banda)"_qs, scheda);
    PSB_TesSanBanda->setObjectName(u"PSB_TesSanBanda"_qs);
    // In a dialog, Return can click an autoDefault button, and Return is also what ends the stripe
    // input.
    PSB_TesSanBanda->setAutoDefault(false);
    MLE_BandaMagnetica = new QLineEdit(scheda);
    MLE_BandaMagnetica->setObjectName(u"MLE_BandaMagnetica"_qs);
    MLE_BandaMagnetica->setVisible(false);
    connect(SB_CodFis, &QToolButton::clicked, this, &TIdentitaDipendente::SB_CodFisClick);
    connect(SpeedButton2, &QToolButton::clicked, this, &TIdentitaDipendente::SpeedButton2Click);
    connect(PSB_TesseraSanitaria, &QPushButton::clicked, this, &TIdentitaDipendente::PSB_TesseraSanitariaClick);
    connect(PSB_TesSanBanda, &QPushButton::clicked, this, &TIdentitaDipendente::PSB_TesSanBandaClick);
    connect(MLE_BandaMagnetica, &QLineEdit::returnPressed, this, &TIdentitaDipendente::LeggiBanda);
}

// Defined here and not in the header, where AccessoTessere is merely declared: the unique_ptr
// needs the complete type to delete it.
TIdentitaDipendente::~TIdentitaDipendente() = default;

void TIdentitaDipendente::impostaSesso(bool femmina)
{
    SelezionaComboTabella(m_finestra.MLCB_Sesso, int(core::TipoTabella::Sesso), femmina ? kFemmina : kMaschio, m_db);
}

void TIdentitaDipendente::SB_CodFisClick()
{
    TF_Dipendente &f = m_finestra;
    QString mancanti;
    // All five fields are checked before anything is shown, so one message names every missing
    // one.
    const QList<std::pair<bool, QString>> campi = {{f.MLE_Cognome->text().isEmpty(), u"COGNOME"_qs},
                                                   {f.MLE_Nome->text().isEmpty(), u"NOME"_qs},
                                                   {f.MLCB_Sesso->currentText().isEmpty(), u"SESSO"_qs},
                                                   {f.MLE_ComNas->text().isEmpty(), u"COMUNE NASCITA"_qs},
                                                   {core::IsDataZero(f.MLDTE_DatNas->LeggiData()), u"DATA NASCITA"_qs}};
    for (const auto &[manca, nome] : campi)
        if (manca)
            mancanti += nome + u"\r\n"_qs;
    // Told, and the code is computed all the same, with asterisks for what is missing.
    if (!mancanti.isEmpty())
        core::Informa(u"ATTENZIONE! I seguenti campi per il calcolo del codice fiscale non sono impostati:\r\n\r\n"_qs
                      + mancanti);
    // The birthplace goes in as its cadastral code, not as its name. The code already in the field
    // is passed too, then replaced by the result.
    const core::CodiceFiscaleCalcolato cf = core::CalcolaCodiceFiscale(
        f.MLE_Nome->text(), f.MLE_Cognome->text(), f.MLCB_Sesso->currentText(), f.MLE_CodFis->text(),
        f.MLDTE_DatNas->LeggiData(), CodiceLuogo(f.MLE_ComNas->text(), m_db));
    f.MLE_CodFis->setText(cf.codice);
    f.ControllaCodiceFiscale();
}

void TIdentitaDipendente::SpeedButton2Click()
{
    TF_Dipendente &f = m_finestra;
    QString errori;
    if (f.MLE_CodFis->text().trimmed().size() != 16)
        errori += u"C.F. lunghezza non corretta\r\n"_qs;
    // Birthplace and date must be empty beforehand, so decoding does not overwrite typed birth
    // data. The sex is not checked and will be replaced.
    if (!f.MLE_ComNas->text().isEmpty())
        errori += u"COMUNE NASCITA deve essere vuoto\r\n"_qs;
    if (!core::IsDataZero(f.MLDTE_DatNas->LeggiData()))
        errori += u"DATA NASCITA deve essere vuoto\r\n"_qs;
    if (!errori.isEmpty()) {
        core::Informa(u"ATTENZIONE! I seguenti campi per il calcolo del codice fiscale inverso non sono "
                      u"impostati correttamente:\r\n\r\n"_qs
                      + errori);
        return;
    }
    // The one decoder reads date, sex and place, omocodia letters and the century included.
    const core::DatiCodiceFiscale d = core::DecodificaCodiceFiscale(f.MLE_CodFis->text(), m_db);
    // A code that cannot be decoded ends here without a message and with the fields unchanged.
    if (!d.valido)
        return;
    f.MLDTE_DatNas->ImpostaData(d.dataNascita);
    // Emitted by hand so that the slots connected to the signal also run for a date set from code.
    emit f.MLDTE_DatNas->Uscita();
    impostaSesso(d.sesso == u"F"_qs);
    // The unreadable case is tested first, so a failed lookup is reported instead of passing for a
    // place not found. If neither a municipality nor a country came back, the place fields stay as
    // they are.
    if (d.luogo.Illeggibile()) {
        // The place stays empty: an unread place is not an unknown one.
        core::Errore(QString::fromUtf16(core::TestoLuogoNonLetto) + u'.', d.luogo.errore);
    } else if (!d.luogo.comune.isEmpty()) {
        f.MLE_ComNas->setText(d.luogo.comune);
        f.MLE_ProvNas->setText(d.luogo.provincia);
        f.MLE_Nazionalita->setText(u"ITALIANA"_qs);
    } else if (!d.luogo.nazione.isEmpty()) {
        // For a birth abroad the country's name goes into the municipality field, and the
        // citizenship comes from the country.
        f.MLE_ComNas->setText(d.luogo.nazione);
        f.MLE_Nazionalita->setText(d.luogo.cittadinanza);
    }
}

void TIdentitaDipendente::PSB_TesSanBandaClick()
{
    TF_Dipendente &f = m_finestra;
    MLE_BandaMagnetica->clear();
    MLE_BandaMagnetica->setVisible(true);
    MLE_BandaMagnetica->setFocus();
    // The old data goes before the stripe is read, so a failed reading cannot leave another
    // person's details mixed with new ones. The explicit pointer type lets fields of derived
    // classes share the loop.
    for (QLineEdit *e : std::initializer_list<QLineEdit *>{f.MLE_Nominativo, f.MLE_Cognome, f.MLE_Nome, f.MLE_ComNas,
                                                           f.MLE_ProvNas, f.MLE_Nazionalita, f.MLE_CodFis})
        e->clear();
    f.MLCB_Sesso->setCurrentIndex(-1);
    // DataZero stands for an empty date, the value that the two fiscal code commands test with
    // IsDataZero.
    f.MLDTE_DatNas->ImpostaData(core::DataZero());
}

void TIdentitaDipendente::LeggiBanda()
{
    TF_Dipendente &f = m_finestra;
    const QString testo = MLE_BandaMagnetica->text();
    // Text from the first underscore on is dropped: "ABC_DEF" is read as "ABC". Without an
    // underscore the whole text is used.
    const qsizetype fine = testo.indexOf(u'_');
    core::DatiBandaMagnetica d;
    if (!core::LeggiBandaMagnetica(fine < 0 ? testo : testo.left(fine), d, m_db)) {
        core::MostraMessaggio(u"Non letto correttamente : "_qs + d.errore, {core::mbOk},
                              core::TipoMessaggio::Informazioni);
        // The input line stays visible with its text, so the stripe can be corrected or read again
        // and confirmed with Return.
        return;
    }
    f.MLE_Cognome->setText(d.cognome);
    f.MLE_Nome->setText(d.nome);
    f.MLE_Nominativo->setText(d.nominativo);
    if (!d.decodifica.luogo.comune.isEmpty()) {
        f.MLE_ComNas->setText(d.decodifica.luogo.comune);
        f.MLE_ProvNas->setText(d.decodifica.luogo.provincia);
    } else {
        // The province is not written here; it was emptied when the stripe reading began.
        f.MLE_ComNas->setText(d.decodifica.luogo.nazione);
    }
    // Comes after both place fields are set, so the connected slots see the new municipality and
    // province together.
    emit f.MLE_ComNas->Uscita();
    f.MLE_CodFis->setText(d.codiceFiscale);
    f.MLDTE_DatNas->ImpostaData(d.decodifica.dataNascita);
    emit f.MLDTE_DatNas->Uscita();
    impostaSesso(d.decodifica.sesso == u"F"_qs);
    // Hidden on success alone; the focus then moves on to a field the stripe does not fill.
    MLE_BandaMagnetica->setVisible(false);
    f.MLCB_StatoDip->setFocus();
}

} // namespace vorkan::forms
