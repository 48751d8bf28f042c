/*
 * Turns the options of the certificate window into the composer's own options structure and has
 * the composer write the fitness certificate into the editor's document. The two structures are
 * separate types whose field names differ in many places, so they are paired by hand. The
 * composer's result goes back to the caller unchanged.
 */
#include "apps/Vorkan/certificatoidoneita.h"

#include "documents/composer/rich/certificato.h"

#include <QTextEdit>

namespace vorkan::app {

core::Esito CompositoreCertificato::ScriviCertificatoIdoneita(QTextEdit &editor, records::TR_Visita &visita,
                                                              int tipoDocumento, QStringList &avvisi,
                                                              const forms::OpzioniCertificatoIdoneita &o)
{
    // An option added to the window reaches the certificate only when a line here copies it;
    // without one, c keeps the value it starts with.
    documents::OpzioniCertificatoIdoneita c;
    c.consensoPrivacy = o.informativaPrivacy;
    c.ricorso = o.ricorsoInidoneita;
    c.dichiarazioniDipendente = o.dichiarazioniDipendente;
    c.contratto = o.contrattoLavoro;
    c.prossimaVisita = o.daSottoporreNuovaVisita;
    c.dataVisita = o.dataVisitaMedica;
    c.accertamentiProtocollo = o.previaEsecuzioneAccertamenti;
    c.comuneDottore = o.comuneEmissioneDottore;
    c.logo = o.logo;
    c.dataConsegna = o.dataConsegna;
    c.controlliTossicologici = o.idoneitaControlliTossicologici;
    c.nessunaPatologia = o.nonRilevabiliPatologie;
    c.accertamentiPeriodici = o.informativaAccertamentiSuccessivi;
    c.risparmioInchiostro = o.risparmioInchiostro;
    c.firmaDatore = o.firmaDatoreLavoro;
    c.promemoriaFineRapporto = o.promemoriaFineRapporto;
    c.datiStabilimento = o.datiStabilimento;
    c.firmaAutografa = o.firmaAutografa;
    c.rischiSuUnaRiga = o.rischiSuUnaRiga;
    return documents::ScriviCertificatoIdoneita(*editor.document(), visita, tipoDocumento, c, avvisi);
}

} // namespace vorkan::app
