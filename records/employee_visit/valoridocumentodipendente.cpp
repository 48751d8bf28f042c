// The bookmark values of the documents about one employee.

#include "core/base/orologio.h"
#include "records/employee_visit/dipendente.h"

#include "core/base/date.h"
#include "core/base/listavalori.h"
#include "core/files/servizifile.h"
#include "core/identity/impostazioni_installazione.h"
#include "core/identity/ricerche.h"
#include "records/company/azienda.h"
#include "records/company/dipstorico.h"

#include <QFile>

namespace vorkan::records {

using namespace core;

namespace {

// An invalid date gives an empty text, so a missing date leaves its bookmark blank.
QString data(const QDate &d) { return d.isValid() ? d.toString(u"dd/MM/yyyy"_qs) : QString(); }

QString oggi() { return data(core::Oggi()); }

} // namespace

// Chooses the town printed beside the date: that of the installation's holder, or the company
// seat's when comuneDottore is false.
QString TR_Dipendente::comuneDocumento(bool comuneDottore)
{
    return comuneDottore ? ImpostazioniInstallazione::Leggi().Titolare().comune : GetComuneSede();
}

// Date, place, company name and signature are taken as the caller gives them; the rest comes from
// the employee and his history record. Keys are part of the contract with the document templates,
// so renaming one leaves its bookmark unfilled.
void TR_Dipendente::GetValoriVisita(const QString &dataVisita, const QString &luogo, const QString &nomeAzienda,
                                    const QString &firmaDottore, ListaValori &valori)
{
    // Residence, job role and identity document come from the history record valid today, whatever
    // dataVisita says.
    TR_Dip_Storico *storico = GetStoricoAllaData(core::Oggi());
    valori.Aggiungi(u"dataVisita"_qs, dataVisita);
    valori.Aggiungi(u"luogoVisita"_qs, luogo);
    valori.Aggiungi(u"nomeAzienda"_qs, nomeAzienda);
    valori.Aggiungi(u"nominativoDipendente"_qs, m_NOM_DIP);
    valori.Aggiungi(u"dataNascita"_qs, data(m_DAT_NAS));
    valori.Aggiungi(u"comuneNascita"_qs, m_COM_NAS);
    valori.Aggiungi(u"indirizzoResidenza"_qs, storico->GetIND_DIP());
    valori.Aggiungi(u"comuneResidenza"_qs, storico->GetCOM_DIP());
    valori.Aggiungi(u"provinciaResidenza"_qs, storico->GetPRO_DIP());
    valori.Aggiungi(u"mansioneDipendente"_qs, storico->GetDescrizioniMansioni());
    valori.Aggiungi(u"reparto"_qs, GetNomeReparto(m_COD_AZI, m_COD_REP, GetDatabase()));
    valori.Aggiungi(u"tipoDocumentoDipendente"_qs, storico->GetTipoDocumento()->GetDESCRIZ());
    valori.Aggiungi(u"nrDocDip"_qs, storico->GetNUM_DOC());
    valori.Aggiungi(u"docDipRilDa"_qs, storico->GetDOC_RIL_DA());
    valori.Aggiungi(u"docDipDtRil"_qs, data(storico->GetDOC_DT_RIL()));
    valori.Aggiungi(u"docDipDtScad"_qs, data(storico->GetDOC_DT_SCAD()));
    valori.Aggiungi(u"codiceFiscaleDipendente"_qs, m_COD_FIS);
    valori.Aggiungi(u"etaDip"_qs, QString::number(CalcolaAnniTraDate(m_DAT_NAS, QDate())));
    // Code 2 selects the female values and any other code the male ones. Both mD and fD are added
    // in either case, one with X and one empty, so the box that does not apply is blanked.
    const bool donna = GetSessoMF() == 2;
    if (donna) {
        valori.Aggiungi(u"fD"_qs, u"X"_qs);
        valori.Aggiungi(u"mD"_qs, {});
        valori.Aggiungi(u"sessoSigla"_qs, u"F"_qs);
    } else {
        valori.Aggiungi(u"mD"_qs, u"X"_qs);
        valori.Aggiungi(u"fD"_qs, {});
        valori.Aggiungi(u"sessoSigla"_qs, u"M"_qs);
    }
    valori.Aggiungi(u"dataStampa"_qs, oggi());
    valori.Aggiungi(u"firmaDottore"_qs, firmaDottore);
}

// The short form has its own spelling of some keys: NomeDipendente and CodiceFiscale here are
// nominativoDipendente and codiceFiscaleDipendente in GetValoriVisita. The two sets cannot be
// exchanged between templates.
void TR_Dipendente::GetValoriVisitaBreve(const QString &dataStampa, const QString &luogo, const QString &nomeAzienda,
                                         ListaValori &valori)
{
    TR_Dip_Storico *storico = GetStoricoAllaData(core::Oggi());
    valori.Aggiungi(u"DataStampa"_qs, dataStampa);
    valori.Aggiungi(u"luogoVisita"_qs, luogo);
    valori.Aggiungi(u"NomeAzienda"_qs, nomeAzienda);
    valori.Aggiungi(u"NomeDipendente"_qs, m_NOM_DIP);
    valori.Aggiungi(u"dataNascita"_qs, data(m_DAT_NAS));
    valori.Aggiungi(u"comuneNascita"_qs, m_COM_NAS);
    valori.Aggiungi(u"indirizzoResidenza"_qs, storico->GetIND_DIP());
    valori.Aggiungi(u"comuneResidenza"_qs, storico->GetCOM_DIP());
    valori.Aggiungi(u"mansioneDipendente"_qs, storico->GetDescrizioniMansioni());
    valori.Aggiungi(u"CodiceFiscale"_qs, m_COD_FIS);
}

void TR_Dipendente::GetValoriIntestazione(bool comuneDottore, ListaValori &valori)
{
    const DatiIntestatario intestatario = GetDatiIntestatario(true);
    // Built from surname and first name, not taken from m_NOM_DIP, and cut to the length of that
    // column.
    const QString nome = (m_COGNOME + u' ' + m_NOME).left(LunghezzaNOM_DIP);
    // The brackets come with the province, so an empty one does not print "()". CA becomes "(CA)",
    // and the birth line reads like "Cagliari (CA) il 05/03/1980".
    const QString provincia = m_PRO_NAS.isEmpty() ? QString() : u'(' + m_PRO_NAS + u')';
    const QString comune = comuneDocumento(comuneDottore);
    valori.Aggiungi(u"nomeDottore"_qs, intestatario.nome);
    valori.Aggiungi(u"specializzazione"_qs, intestatario.qualifica);
    valori.Aggiungi(u"secondaRiga"_qs, intestatario.secondaRiga);
    valori.Aggiungi(u"nomeDipendente"_qs, nome);
    valori.Aggiungi(u"comuneNascitaDipendente"_qs, m_COM_NAS);
    valori.Aggiungi(u"provinciaNascitaDipendente"_qs, provincia);
    valori.Aggiungi(u"dataNascitaDipendente"_qs, data(m_DAT_NAS));
    valori.Aggiungi(u"codiceFiscaleDipendente"_qs, m_COD_FIS);
    // Added with an empty value, so the bookmark is known but blank; no visit date is passed to
    // this method.
    valori.Aggiungi(u"dataVisitaMedica"_qs, {});
    valori.Aggiungi(u"comuneStampa"_qs, comune);
    valori.Aggiungi(u"dataStampa"_qs, oggi());
    valori.Aggiungi(u"datiNascitaDipendente"_qs, m_COM_NAS + u' ' + provincia + u" il "_qs + data(m_DAT_NAS));
    valori.Aggiungi(u"datiStampa"_qs, comune + u" lì "_qs + oggi());
    // The three heading lines again as one value, joined by CR LF, for a template with a single
    // bookmark.
    valori.Aggiungi(u"intestazione"_qs,
                    intestatario.nome + u"\r\n"_qs + intestatario.qualifica + u"\r\n"_qs + intestatario.secondaRiga);
    // The value is a path, not the picture. Without a logo, or when its file is gone, the key is
    // left out altogether instead of being added empty.
    if (const QString logo = GetFileLogo(); !logo.isEmpty() && QFile::exists(logo))
        valori.Aggiungi(u"immagineLogo"_qs, logo);
}

// Here nomeDipendente is the first name alone, while GetValoriIntestazione puts surname and name
// under the same key. The doctor's name also has another source: the company's record and not the
// heading's holder.
void TR_Dipendente::GetValoriAnagrafica(bool comuneDottore, ListaValori &valori)
{
    const QString comune = comuneDocumento(comuneDottore);
    const QString sedeDottore = GetSedeIntestatario();
    TRL_Azienda aziende(GetDatabase());
    TFiltroAzienda filtro;
    filtro.SetCodice(m_COD_AZI);
    // A company that cannot be found leaves its bookmarks empty.
    const bool conAzienda = m_COD_AZI != 0 && aziende.Carica(filtro, true);
    // A null pointer stands for the missing company and is tested at each use below.
    TR_Azienda *azienda = conAzienda ? aziende.GetCorrente() : nullptr;
    TR_Dip_Storico *storico = GetStoricoAllaData(core::Oggi());

    // Each part brings its own separator and is added only when filled: the street, then "
    // Cagliari", then " (CA)". An empty province therefore leaves no empty brackets.
    QString residenza = storico->GetIND_DIP();
    if (!storico->GetCOM_DIP().isEmpty())
        residenza += u' ' + storico->GetCOM_DIP();
    if (!storico->GetPRO_DIP().isEmpty())
        residenza += u" ("_qs + storico->GetPRO_DIP() + u')';
    QString nomeDottore, secondoNome, telefono;
    int sesso = 0;
    // Fills the variables through references. Without a company the call is skipped and
    // nomeDottore stays empty.
    if (azienda)
        azienda->GetDatiDottore(nomeDottore, secondoNome, telefono, sesso);
    const QString nomeAzienda = azienda ? azienda->GetNOM_AZI() : QString();

    valori.Aggiungi(u"sedeLegaleDottore"_qs, sedeDottore);
    valori.Aggiungi(u"cognomeDipendente"_qs, m_COGNOME);
    valori.Aggiungi(u"nomeDipendente"_qs, m_NOME);
    // The keys ending in 2 repeat the value of the key without the digit, so both must be changed
    // together.
    valori.Aggiungi(u"cognomeDipendente2"_qs, m_COGNOME);
    valori.Aggiungi(u"nomeDipendente2"_qs, m_NOME);
    valori.Aggiungi(u"nominativoDipendente"_qs, m_NOM_DIP);
    valori.Aggiungi(u"dataNascitaDipendente"_qs, data(m_DAT_NAS));
    valori.Aggiungi(u"comuneNascitaDipendente"_qs, m_COM_NAS);
    valori.Aggiungi(u"provinciaNascitaDipendente"_qs, m_PRO_NAS);
    valori.Aggiungi(u"codiceFiscale"_qs, m_COD_FIS);
    // The province stands here without brackets, unlike the value of the same key in
    // GetValoriIntestazione.
    valori.Aggiungi(u"datiNascitaDipendente"_qs, m_COM_NAS + u' ' + m_PRO_NAS + u" il "_qs + data(m_DAT_NAS));
    valori.Aggiungi(u"indirizzoResidenzaDipendente"_qs, residenza);
    valori.Aggiungi(u"medicoCurante"_qs, storico->GetMED_CUR());
    valori.Aggiungi(u"cellulareDipendente"_qs, storico->GetTELEFON());
    valori.Aggiungi(u"emailDipendente"_qs, storico->GetEMAIL());
    valori.Aggiungi(u"nomeAzienda"_qs, nomeAzienda);
    valori.Aggiungi(u"nomeAzienda2"_qs, nomeAzienda);
    valori.Aggiungi(u"sedeLegaleAzienda"_qs, azienda ? azienda->GetSedeLegale() : QString());
    valori.Aggiungi(u"nomeDottore"_qs, nomeDottore);
    valori.Aggiungi(u"nomeDottore2"_qs, nomeDottore);
    valori.Aggiungi(u"dataStampa"_qs, oggi());
    valori.Aggiungi(u"luogo"_qs, comune);
}

} // namespace vorkan::records
