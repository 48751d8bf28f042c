/*
 * Gathers the values that several documents of one visit have in common and appends them, under
 * fixed bookmark names, to the caller's list. The constructor loads the worker, the company, the
 * department name when asked, and the texts for signature, place and print date, so the getters
 * mostly read what is already held. The exception is the two history rows, which are fetched at
 * first use and make the methods that need them non-const. A worker or company that did not load
 * turns into empty texts instead of stopping the caller.
 */
#include "documents/composer/cornicesegnalibri.h"

#include "core/base/listavalori.h"
#include "core/base/orologio.h"
#include "core/db/database.h"
#include "core/files/servizifile.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/recordvisita.h"
#include "documents/composer/segnalibricomuni.h"
#include "documents/composer/testibase.h"
#include "records/company/azienda.h"
#include "records/company/campi.h"
#include "records/company/dipstorico.h"
#include "records/company/reparto.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/visita.h"
#include "records/exams/esamestampa.h"

namespace vorkan::documents {

CorniceSegnalibri::CorniceSegnalibri(ContestoComposizione &contesto, records::TR_Visita &visita, bool comuneDottore,
                                     bool stampaVeloce, bool conReparto)
    : m_contesto(contesto)
    , m_visita(visita)
{
    // The context may hold no database; the loads then use the one the visit belongs to.
    core::Database *db = contesto.Db() ? contesto.Db() : records::DatabaseDi(visita);
    // A document without its worker is refused by whoever writes it; the values read empty.
    if (const core::Esito e = CaricaDipendenteAziendaVisita(db, visita, m_dipendente, m_azienda); !e)
        core::ControlloLetture::Segnala(db, e.messaggio);
    // Built in every case, so that Dipendente() can hand out a reference without its callers
    // testing for a missing worker.
    m_vuoto = std::make_unique<records::TR_Dipendente>(core::tstrUpdate, db);
    // The department code comes from the worker, so without one m_reparto stays empty, as it does
    // when the department is not asked for or not found.
    if (m_dipendente && conReparto) {
        const std::unique_ptr<records::TR_Reparto> reparto = CaricaReparto(db, m_dipendente->GetCOD_REP());
        if (reparto)
            m_reparto = reparto->GetDES_REP();
    }
    m_titolare = core::GetDatiIntestatario(true, contesto.Interruttori());
    // The plain name is kept beside the titled one: the signature file is looked up by the former,
    // while the bookmarks carry the latter.
    m_firma = visita.GetFIRMA().trimmed();
    m_firmaTitolata = FirmaConTitolo(contesto, visita);
    // The company just loaded serves the town too: each company load writes its timing log.
    m_luogo = comuneDottore ? contesto.Impostazioni().Titolare().comune
        : m_azienda         ? Dipendente().GetComuneSede(*m_azienda)
                            : Dipendente().GetComuneSede();
    m_dataStampa = stampaVeloce ? core::DataEmissioneStampa(visita.GetDAT_VIS()) : DataOdierna();
}

CorniceSegnalibri::~CorniceSegnalibri() = default;

records::TR_Dipendente &CorniceSegnalibri::Dipendente() const { return m_dipendente ? *m_dipendente : *m_vuoto; }

QString CorniceSegnalibri::Intestazione() const
{
    return m_titolare.nome + kACapoSegnalibro + m_titolare.qualifica + kACapoSegnalibro + m_titolare.secondaRiga;
}

QString CorniceSegnalibri::DataOdierna() { return DataDocumento(core::Oggi()); }

QString CorniceSegnalibri::DataVisita() const { return DataDocumento(m_visita.GetDAT_VIS()); }

// Defines one getter per use that forwards to the company, or gives an empty text without one,
// since there is no empty record for the company as there is for the worker.
#define VORKAN_CAMPO_AZIENDA(metodo, campo)                                                                            \
    QString CorniceSegnalibri::metodo() const { return m_azienda ? m_azienda->campo() : QString(); }
VORKAN_CAMPO_AZIENDA(NomeAzienda, GetNOM_AZI)
VORKAN_CAMPO_AZIENDA(IndirizzoLegale, GetIND_LEG)
VORKAN_CAMPO_AZIENDA(CapLegale, GetCAP_LEG)
VORKAN_CAMPO_AZIENDA(ComuneLegale, GetCOM_LEG)
VORKAN_CAMPO_AZIENDA(ProvinciaLegale, GetPRO_LEG)
VORKAN_CAMPO_AZIENDA(SedeLegale, GetSedeLegale)
#undef VORKAN_CAMPO_AZIENDA

QString CorniceSegnalibri::CognomeNome() const
{
    // Tests the worker itself instead of going through Dipendente(): with the empty record the
    // separating space would remain in the result.
    return m_dipendente ? m_dipendente->GetCOGNOME() + u' ' + m_dipendente->GetNOME() : QString();
}

QString CorniceSegnalibri::Sesso() const
{
    switch (Dipendente().GetSESSO()) {
    case 1:
        return u"M"_qs;
    case 2:
        return u"F"_qs;
    default:
        return {};
    }
}

QString CorniceSegnalibri::DataNascita() const { return DataDocumento(Dipendente().GetDAT_NAS()); }

QString CorniceSegnalibri::ComuneProvinciaNascita() const
{
    return Dipendente().GetCOM_NAS() + Prefissato(u" ("_qs, Dipendente().GetPRO_NAS(), u")"_qs);
}

QString CorniceSegnalibri::DataAssunzione() const { return DataDocumento(Dipendente().GetDAT_ASS()); }

QString CorniceSegnalibri::Contratto()
{
    records::TR_Dip_Storico &s = StoricoVisita();
    return ValoreOPuntini(DescrizioneVoce(s.GetTipoLavoro())
                          + Prefissato(u" - "_qs, DescrizioneVoce(s.GetDettaglioTipoLavoro())));
}

QString CorniceSegnalibri::MansioniVisita() const { return m_visita.GetDescrizioneMansioni(); }

QString CorniceSegnalibri::UlterioreDescrizioneMansione()
{
    // The two parts come from different history rows, one for today and one for the visit date, so
    // reprinting an old visit can show a newer first part.
    return (StoricoOggi().GetULT_DES_MAN() + StoricoVisita().GetULT_DES_MAN_2()).trimmed();
}

records::TR_Dip_Storico &CorniceSegnalibri::StoricoVisita()
{
    // A null pointer means not loaded yet. The row is then kept, so the reference stays valid for
    // the life of this object.
    if (!m_storicoVisita)
        m_storicoVisita = m_visita.GetStoricoDipendente(m_visita.GetDAT_VIS());
    return *m_storicoVisita;
}

records::TR_Dip_Storico &CorniceSegnalibri::StoricoOggi()
{
    if (!m_storicoOggi)
        m_storicoOggi = m_visita.GetStoricoDipendente(core::Oggi());
    return *m_storicoOggi;
}

void CorniceSegnalibri::AggiungiTitolare(core::ListaValori &segnalibri) const
{
    segnalibri.Aggiungi(u"nomeDottore"_qs, m_titolare.nome);
    segnalibri.Aggiungi(u"specializzazione"_qs, m_titolare.qualifica);
    segnalibri.Aggiungi(u"secondaRiga"_qs, m_titolare.secondaRiga);
}

void CorniceSegnalibri::AggiungiAziendaReparto(core::ListaValori &segnalibri) const
{
    segnalibri.Aggiungi(u"nomeAzienda"_qs, NomeAzienda());
    segnalibri.Aggiungi(u"nomeAzienda2"_qs, NomeAzienda());
    segnalibri.Aggiungi(u"indirizzoSedeLegale"_qs, IndirizzoLegale());
    segnalibri.Aggiungi(u"capSedeLegale"_qs, CapLegale());
    segnalibri.Aggiungi(u"cittaSedeLegale"_qs, ComuneLegale());
    segnalibri.Aggiungi(u"provinciaSedeLegale"_qs, ProvinciaLegale());
    segnalibri.Aggiungi(u"nomeReparto"_qs, m_reparto);
}

void CorniceSegnalibri::AggiungiNascitaELavoro(core::ListaValori &segnalibri)
{
    segnalibri.Aggiungi(u"sessoDipendente"_qs, Sesso());
    segnalibri.Aggiungi(u"dataNascitaDipendente"_qs, DataNascita());
    segnalibri.Aggiungi(u"comuneProvinciaNascitaDipendente"_qs, ComuneProvinciaNascita());
    segnalibri.Aggiungi(u"dataAssunzione"_qs, DataAssunzione());
    segnalibri.Aggiungi(u"contrattoLavoro"_qs, Contratto());
    segnalibri.Aggiungi(u"mansioneDipendente"_qs, MansioniVisita());
    segnalibri.Aggiungi(u"ulterioreDescrizioneMansione"_qs, UlterioreDescrizioneMansione());
    segnalibri.Aggiungi(u"dataStampa"_qs, m_dataStampa);
    segnalibri.Aggiungi(u"comuneStampa"_qs, m_luogo);
    segnalibri.Aggiungi(u"firmaDottore"_qs, m_firmaTitolata);
}

void CorniceSegnalibri::AggiungiDipendenteEsame(core::ListaValori &l) const
{
    // The owner's name goes in here as nomeDottore; nomeDottore2 further down is the doctor who
    // signed the visit, and the two can differ.
    AggiungiTitolare(l);
    l.Aggiungi(u"nomeAzienda"_qs, NomeAzienda());
    l.Aggiungi(u"nomeReparto"_qs, m_reparto);
    l.Aggiungi(u"mansioneDipendente"_qs, MansioniVisita());
    l.Aggiungi(u"cognomeDipendente"_qs, Dipendente().GetCOGNOME());
    l.Aggiungi(u"nomeDipendente"_qs, Dipendente().GetNOME());
    l.Aggiungi(u"sessoDipendente"_qs, Sesso());
    l.Aggiungi(u"dataNascitaDipendente"_qs, DataNascita());
    l.Aggiungi(u"comuneProvinciaNascitaDipendente"_qs, ComuneProvinciaNascita());
    l.Aggiungi(u"dataStampa"_qs, m_dataStampa);
    l.Aggiungi(u"dataVisita"_qs, DataVisita());
    l.Aggiungi(u"dataVisita2"_qs, DataVisita());
    l.Aggiungi(u"comuneStampa"_qs, m_luogo);
    l.Aggiungi(u"firmaDottore"_qs, m_firmaTitolata);
    l.Aggiungi(u"nomeDottore2"_qs, m_firmaTitolata);
}

QString CorniceSegnalibri::DatiNascita(const QString &nato) const
{
    records::TR_Dipendente &d = Dipendente();
    // The participle must bring its own leading space. For a worker born in Rimini, " nata" gives
    // the stored name, then " nata a Rimini (RN)  il " with two spaces before "il", then the date.
    return d.GetNOM_DIP() + nato + u" a "_qs + d.GetCOM_NAS() + u" ("_qs + d.GetPRO_NAS() + u") "_qs + u" il "_qs
        + DataNascita();
}

QString CorniceSegnalibri::DatiNascitaPerSesso() const
{
    // Every value other than 2 reads " nato", so this text always has a participle, whereas
    // Sesso() can be empty.
    return DatiNascita(Dipendente().GetSessoMF() == 2 ? u" nata"_qs : u" nato"_qs);
}

void CorniceSegnalibri::AggiungiLogo(core::ListaValori &segnalibri) const
{
    QStringList riga;
    // The helper writes the logo as a text line, which is parsed back into name and value; when it
    // adds no line, the loop appends nothing.
    records::AggiungiRigaLogo(riga);
    for (const auto &r : core::ListaValori::DaRighe(riga))
        segnalibri.Aggiungi(r.nome, r.valore);
}

void CorniceSegnalibri::AggiungiFirma(core::ListaValori &segnalibri, const QString &chiave) const
{
    segnalibri.Aggiungi(chiave, core::GetFileFirmaDottore(m_firma));
}

} // namespace vorkan::documents
