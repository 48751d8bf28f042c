#pragma once

// The fields of the upper-limb questionnaire in table order, one row each: kind (TRI
// three-state, FLG tick, LAT side, ANN year or days, T20 to T255 texts of that width),
// column, journal word, the window's control (group, place, name, caption, typing limit)
// and the print's rule (place, bookmark keys). The notes and the conclusion have
// controls of their own.

// clang-format off
#define VORKAN_ARS_CAMPI(X) \
    X(TRI, SPA_DOLORI, "Spalla_Dolori", video::SiNo(0, 0, u"JVChB_Spa_Dolori", u"DOLORI ALLA SPALLA"), stampa::Tri(0, u"spallaDoloriSi", u"spallaDoloriNo")) \
    X(ANN, SPA_INIZIO, "Spalla_Anno_Inizio", video::Anno(0, 1, u"MLE_Spa_Dolori_Inizio", u"Quando sono iniziati i disturbi? (anno)", 4), stampa::NumeroSeDato(1, u"spallaAnnoInizio")) \
    X(FLG, SPA_DX, "Spalla_Destra", video::Spunta(0, 2, u"JVChB_Spa_Dx", u"DX"), stampa::Spunta(2, u"spallaDestra")) \
    X(FLG, SPA_SX, "Spalla_Sinistra", video::Spunta(0, 3, u"JVChB_Spa_Sx", u"SX"), stampa::Spunta(3, u"spallaSinistra")) \
    X(FLG, SPA_FARMACI, "Spalla_Farmaci", video::Spunta(0, 4, u"JVChB_Spa_Farmaci", u"ha assunto farmaci"), stampa::Spunta(4, u"spallaFarmaci")) \
    X(FLG, SPA_FISIO, "Spalla_Fisioterapia", video::Spunta(0, 5, u"JVChB_Spa_Fisio", u"fisioterapia"), stampa::Spunta(5, u"spallaFisioterapia")) \
    X(FLG, SPA_VISOF, "Spalla_Vis_Ortopedica", video::Spunta(0, 6, u"JVChB_Spa_Visof", u"vis. ortopedica/fisiatrica"), stampa::Spunta(6, u"spallaVisitaOrtopedica")) \
    X(FLG, SPA_RX, "Spalla_Rx", video::Spunta(0, 7, u"JVChB_Spa_Rx", u"RX"), stampa::Spunta(7, u"spallaRx")) \
    X(FLG, SPA_ECORIS, "Spalla_Ecografia", video::Spunta(0, 8, u"JVChB_Spa_EcoRis", u"Ecografia/Risonanza"), stampa::Spunta(8, u"spallaEcografica")) \
    X(LAT, SPA_DOL_MOV, "Spalla_Dolore_Movimenti", video::Lato(0, 9, u"JVChB_Spa_DolMov", u"dolore ai movimenti"), stampa::Lato(9, u"spallaDoloreMovimentoDx", u"spallaDoloreMovimentoSx")) \
    X(LAT, SPA_DOL_RIP, "Spalla_Dolore_Riposo", video::Lato(0, 10, u"JVChB_Spa_DolRip", u"dolore a riposo"), stampa::Lato(10, u"spallaDoloreRiposoDx", u"spallaDoloreRiposoSx")) \
    X(FLG, SPA_SP_DC, "Spalla_Soglia_Dolore_Continuo", video::Spunta(0, 11, u"JVChB_Spa_Sp_Dc", u"dolore continuo"), stampa::Spunta(11, u"spallaDoloreContinuo")) \
    X(FLG, SPA_SP_D1S, "Spalla_Soglia_1_Settimana", video::Spunta(0, 12, u"JVChB_Spa_Sp_D1s", u"almeno 1 settimana di dolore negli ultimi 12 mesi"), stampa::Spunta(12, u"spallaDolore1Settimana")) \
    X(FLG, SPA_SP_D1M, "Spalla_Soglia_1_Mese", video::Spunta(0, 13, u"JVChB_Spa_Sp_D1m", u"almeno 1 volta al mese negli ultimi 12 mesi"), stampa::Spunta(13, u"spallaDolore1Mese")) \
    X(FLG, SPA_DIM_SN, "Spalla_Disturbi_Minori_Si_No", video::Spunta(0, 14, u"JVChB_Spa_Dim_Sn", u"dolore a episodi inferiori alla soglia"), stampa::Spunta(14, u"spallaDisturbiMinoriSiNo")) \
    X(T100, SPA_DIS_MIN, "Spalla_Disturbi_Minori", video::Testo(0, 15, u"MLE_Spa_Dis_Min", u"DISTURBI MINORI", 100), stampa::Testo(15, u"spallaDisturbiMinori")) \
    X(TRI, GOM_DOLORI, "Gomito_Dolori", video::SiNo(1, 16, u"JVChB_Gom_Dolori", u"DOLORI AL GOMITO"), stampa::Tri(16, u"gomitoDoloriSi", u"gomitoDoloriNo")) \
    X(ANN, GOM_INIZIO, "Gomito_Anno_Inizio", video::Anno(1, 17, u"MLE_Gom_Dolori_Inizio", u"Quando sono iniziati i disturbi? (anno)", 4), stampa::NumeroSeDato(17, u"gomitoAnnoInizio")) \
    X(FLG, GOM_DX, "Gomito_Destra", video::Spunta(1, 18, u"JVChB_Gom_Dx", u"DX"), stampa::Spunta(18, u"gomitoDestra")) \
    X(FLG, GOM_SX, "Gomito_Sinistra", video::Spunta(1, 19, u"JVChB_Gom_Sx", u"SX"), stampa::Spunta(19, u"gomitoSinistra")) \
    X(FLG, GOM_FARMACI, "Gomito_Farmaci", video::Spunta(1, 20, u"JVChB_Gom_Farmaci", u"ha assunto farmaci"), stampa::Spunta(20, u"gomitoFarmaci")) \
    X(FLG, GOM_FISIO, "Gomito_Fisioterapia", video::Spunta(1, 21, u"JVChB_Gom_Fisio", u"fisioterapia"), stampa::Spunta(21, u"gomitoFisioterapia")) \
    X(FLG, GOM_VISOF, "Gomito_Vis_Ortopedica", video::Spunta(1, 22, u"JVChB_Gom_Visof", u"vis. ortopedica/fisiatrica"), stampa::Spunta(22, u"gomitoVisitaOrtopedica")) \
    X(FLG, GOM_RX, "Gomito_Rx", video::Spunta(1, 23, u"JVChB_Gom_Rx", u"RX"), stampa::Spunta(23, u"gomitoRx")) \
    X(FLG, GOM_ECORIS, "Gomito_Ecografia", video::Spunta(1, 24, u"JVChB_Gom_EcoRis", u"Ecografia/Risonanza"), stampa::Spunta(24, u"gomitoEcografica")) \
    X(FLG, GOM_EMG, "Gomito_EMG", video::Spunta(1, 25, u"JVChB_Gom_Emg", u"EMG (elettromiografia)"), stampa::Spunta(25, u"gomitoEmg")) \
    X(LAT, GOM_DOL_PRE, "Gomito_Dolore_Presa_Oggetti", video::Lato(1, 26, u"JVChB_Gom_Dol_Pre", u"dolore alla presa di oggetti o sollev. pesi"), stampa::Lato(26, u"gomitoDoloreSollevandoPesiDx", u"gomitoDoloreSollevandoPesiSx")) \
    X(LAT, GOM_DOL_RIP, "Gomito_Dolore_Riposo", video::Lato(1, 27, u"JVChB_Gom_Dol_Rip", u"dolore a riposo"), stampa::Lato(27, u"gomitoDoloreRiposoDx", u"gomitoDoloreRiposoSx")) \
    X(FLG, GOM_SP_DC, "Gomito_Soglia_Dolore_Continuo", video::Spunta(1, 28, u"JVChB_Gom_Sp_Dc", u"dolore continuo"), stampa::Spunta(28, u"gomitoDoloreContinuo")) \
    X(FLG, GOM_SP_D1S, "Gomito_Soglia_1_Settimana", video::Spunta(1, 29, u"JVChB_Gom_Sp_D1s", u"almeno 1 settimana di dolore negli ultimi 12 mesi"), stampa::Spunta(29, u"gomitoDolore1Settimana")) \
    X(FLG, GOM_SP_D1M, "Gomito_Soglia_1_Mese", video::Spunta(1, 30, u"JVChB_Gom_Sp_D1m", u"almeno 1 volta al mese negli ultimi 12 mesi"), stampa::Spunta(30, u"gomitoDolore1Mese")) \
    X(FLG, GOM_DIM_SN, "Gomito_Disturbi_Minori_Si_No", video::Spunta(1, 31, u"JVChB_Gom_Dim_Sn", u"dolore a episodi inferiori alla soglia"), stampa::Spunta(31, u"gomitoDisturbiMinoriSiNo")) \
    X(T100, GOM_DIS_MIN, "Gomito_Disturbi_Minori", video::Testo(1, 32, u"MLE_Gom_Dis_Min", u"DISTURBI MINORI", 100), stampa::Testo(32, u"gomitoDisturbiMinori")) \
    X(TRI, POM_DOLORI, "PolsoMano_Dolori", video::SiNo(2, 33, u"JVChB_Pom_Dolori", u"DOLORI A POLSO/MANO"), stampa::Tri(33, u"polsoManoDoloriSi", u"polsoManoDoloriNo")) \
    X(ANN, POM_INIZIO, "PolsoMano_Anno_Inizio", video::Anno(2, 34, u"MLE_Pom_Dolori_Inizio", u"Quando sono iniziati i disturbi? (anno)", 4), stampa::NumeroSeDato(34, u"polsoManoAnnoInizio")) \
    X(FLG, POM_FARMACI, "PolsoMano_Farmaci", video::Spunta(2, 35, u"JVChB_Pom_Farmaci", u"ha assunto farmaci"), stampa::Spunta(45, u"polsoManoFarmaci")) \
    X(FLG, POM_FISIO, "PolsoMano_Fisioterapia", video::Spunta(2, 36, u"JVChB_Pom_Fisio", u"fisioterapia"), stampa::Spunta(46, u"polsoManoFisioterapia")) \
    X(FLG, POM_VISOF, "PolsoMano_Vis_Ortopedica", video::Spunta(2, 37, u"JVChB_Pom_Visof", u"vis. ortopedica/fisiatrica"), stampa::Spunta(47, u"polsoManoVisitaOrtopedica")) \
    X(FLG, POM_RX, "PolsoMano_Rx", video::Spunta(2, 38, u"JVChB_Pom_Rx", u"RX"), stampa::Spunta(48, u"polsoManoRx")) \
    X(FLG, POM_ECO, "PolsoMano_Ecografia", video::Spunta(2, 39, u"JVChB_Pom_Eco", u"Ecografia"), stampa::Spunta(49, u"polsoManoEcografica")) \
    X(FLG, POM_RIS, "PolsoMano_Risonanza", video::Spunta(2, 40, u"JVChB_Pom_Riso", u"Risonanza"), stampa::Spunta(50, u"polsoManoRisonanza")) \
    X(FLG, POM_EMG, "PolsoMano_EMG", video::Spunta(2, 41, u"JVChB_Pom_Emg", u"EMG (elettromiografia)"), stampa::Spunta(51, u"polsoManoEmg")) \
    X(LAT, POM_DOL_PRE, "PolsoMano_Dolore_Presa", video::Lato(2, 42, u"JVChB_Pom_Dol_Pre", u"dolore alla presa"), stampa::Lato(52, u"polsoManoDolorePresaDx", u"polsoManoDolorePresaSx")) \
    X(LAT, POM_DOL_MOV, "PolsoMano_Dolore_Movimenti", video::Lato(2, 43, u"JVChB_Pom_Dol_Mov", u"dolore ai movimenti"), stampa::Lato(53, u"polsoManoDoloreMovimentiDx", u"polsoManoDoloreMovimentiSx")) \
    X(LAT, POM_DOL_RIP, "PolsoMano_Dolore_Riposo", video::Lato(2, 44, u"JVChB_Pom_Dol_Rip", u"dolore a riposo"), stampa::Lato(54, u"polsoManoDoloreRiposoDx", u"polsoManoDoloreRiposoSx")) \
    X(LAT, POM_DOL_1DI, "PolsoMano_Dolore_1_Dito", video::Lato(2, 45, u"JVChB_Pom_Dol_1Di", u"dolore al 1° dito"), stampa::Lato(55, u"polsoManoDolore1DitoDx", u"polsoManoDolore1DitoSx")) \
    X(LAT, POM_DOL_ALD, "PolsoMano_Dolore_Altre_Dita", video::Lato(2, 46, u"JVChB_Pom_Dol_Ald", u"dolore alle altre dita"), stampa::Lato(56, u"polsoManoDoloreAltreDitaDx", u"polsoManoDoloreAltreDitaSx")) \
    X(LAT, POM_DOL_POL, "PolsoMano_Palmo", video::Lato(2, 47, u"JVChB_Pom_Dol_Pal", u"dolore al palmo"), stampa::Lato(57, u"polsoManoDolorePalmoDx", u"polsoManoDolorePalmoSx")) \
    X(LAT, POM_DOL_DOR, "PolsoMano_Dorso", video::Lato(2, 48, u"JVChB_Pom_Dol_Dor", u"dolore al dorso"), stampa::Lato(58, u"polsoManoDoloreDorsoDx", u"polsoManoDoloreDorsoSx")) \
    X(FLG, POM_SP_DC, "PolsoMano_Soglia_Dolore_Continuo", video::Spunta(2, 49, u"JVChB_Pom_Sp_Dc", u"dolore continuo"), stampa::Spunta(59, u"polsoManoDoloreContinuo")) \
    X(FLG, POM_SP_D1S, "PolsoMano_Soglia_1_Settimana", video::Spunta(2, 50, u"JVChB_Pom_Sp_D1s", u"almeno 1 settimana di colore negli ultimi 12 mesi"), stampa::Spunta(60, u"polsoManoDolore1Settimana")) \
    X(FLG, POM_SP_D1M, "PolsoMano_Soglia_1_Mese", video::Spunta(2, 51, u"JVChB_Pom_Sp_D1m", u"almeno 1 volta al mese negli ultimi 12 mesi"), stampa::Spunta(61, u"polsoManoDolore1Mese")) \
    X(FLG, POM_DIM_SN, "PolsoMano_Disturbi_Minori_Si_No", video::Spunta(2, 52, u"JVChB_Pom_Dim_Sn", u"dolore a episodi inferiori alla soglia"), stampa::Spunta(62, u"polsoManoDisturbiMinoriSiNo")) \
    X(T100, POM_DIS_MIN, "PolsoMano_Disturbi_Minori", video::Testo(2, 53, u"MLE_Pom_Dis_Min", u"DISTURBI MINORI", 100), stampa::Testo(63, u"polsoManoDisturbiMinori")) \
    X(FLG, POM_SX_P, "PolsoMano_Sx_Pollice", video::Spunta(2, 54, u"JVChB_Pom_Sx_P", u"SX pollice"), stampa::Spunta(35, u"polsoManoSinistraPollice")) \
    X(FLG, POM_SX_I, "PolsoMano_Sx_Indice", video::Spunta(2, 55, u"JVChB_Pom_Sx_I", u"SX indice"), stampa::Spunta(36, u"polsoManoSinistraIndice")) \
    X(FLG, POM_SX_M, "PolsoMano_Sx_Medio", video::Spunta(2, 56, u"JVChB_Pom_Sx_M", u"SX medio"), stampa::Spunta(37, u"polsoManoSinistraMedio")) \
    X(FLG, POM_SX_A, "PolsoMano_Sx_Anulare", video::Spunta(2, 57, u"JVChB_Pom_Sx_A", u"SX anulare"), stampa::Spunta(38, u"polsoManoSinistraAnulare")) \
    X(FLG, POM_SX_G, "PolsoMano_Sx_Mignolo", video::Spunta(2, 58, u"JVChB_Pom_Sx_G", u"SX mignolo"), stampa::Spunta(39, u"polsoManoSinistraMignolo")) \
    X(FLG, POM_DX_P, "PolsoMano_Dx_Pollice", video::Spunta(2, 59, u"JVChB_Pom_Dx_P", u"DX pollice"), stampa::Spunta(40, u"polsoManoDestraPollice")) \
    X(FLG, POM_DX_I, "PolsoMano_Dx_Indice", video::Spunta(2, 60, u"JVChB_Pom_Dx_I", u"DX indice"), stampa::Spunta(41, u"polsoManoDestraIndice")) \
    X(FLG, POM_DX_M, "PolsoMano_Dx_Medio", video::Spunta(2, 61, u"JVChB_Pom_Dx_M", u"DX medio"), stampa::Spunta(42, u"polsoManoDestraMedio")) \
    X(FLG, POM_DX_A, "PolsoMano_Dx_Anulare", video::Spunta(2, 62, u"JVChB_Pom_Dx_A", u"DX anulare"), stampa::Spunta(43, u"polsoManoDestraAnulare")) \
    X(FLG, POM_DX_G, "PolsoMano_Dx_Mignolo", video::Spunta(2, 63, u"JVChB_Pom_Dx_G", u"DX mignolo"), stampa::Spunta(44, u"polsoManoDestraMignolo")) \
    X(TRI, PAN_DOLORI, "ParestesieNotturne_Dolori", video::SiNo(3, 64, u"JVChB_Pan_Dolori", u"PARESTESIE NOTTURNE"), stampa::Tri(64, u"parestesieNotturneDoloriSi", u"parestesieNotturneDoloriNo")) \
    X(ANN, PAN_INIZIO, "ParestesieNotturne_Anno_Inizio", video::Anno(3, 65, u"MLE_Pan_Dolori_Inizio", u"Quando sono iniziati i disturbi? (anno)", 4), stampa::Numero(65, u"parestesieNotturneAnnoInizio")) \
    X(FLG, PAN_FARMACI, "ParestesieNotturne_Farmaci", video::Spunta(3, 66, u"JVChB_Pan_Farmaci", u"ha assunto farmaci"), stampa::Spunta(76, u"parestesieNotturneFarmaci")) \
    X(FLG, PAN_FISIO, "ParestesieNotturne_Fisioterapia", video::Spunta(3, 67, u"JVChB_Pan_Fisio", u"fisioterapia"), stampa::Spunta(77, u"parestesieNotturneFisioterapia")) \
    X(FLG, PAN_VISOF, "ParestesieNotturne_Vis_Ortopedica", video::Spunta(3, 68, u"JVChB_Pan_Visof", u"vis. ortopedica/fisiatr."), stampa::Spunta(78, u"parestesieNotturneVisitaOrtopedica")) \
    X(FLG, PAN_NEURO, "ParestesieNotturne_Vis_Neurologica", video::Spunta(3, 69, u"JVChB_Pan_Neuro", u"visita neurologica"), stampa::Spunta(79, u"parestesieNotturneVisitaNeurologica")) \
    X(FLG, PAN_ECO, "ParestesieNotturne_Ecografia", video::Spunta(3, 70, u"JVChB_Pan_Eco", u"Ecografia"), stampa::Spunta(80, u"parestesieNotturneEcografica")) \
    X(FLG, PAN_EMG, "ParestesieNotturne_EMG", video::Spunta(3, 71, u"JVChB_Pan_Emg", u"EMG (elettromiografia)"), stampa::Spunta(81, u"parestesieNotturneEmg")) \
    X(LAT, PAN_BRACCIO, "ParestesieNotturne_Braccio", video::Lato(3, 72, u"JVChB_Pan_Braccio", u"braccio"), stampa::Lato(82, u"parestesieNotturneBraccioDx", u"parestesieNotturneBraccioSx")) \
    X(LAT, PAN_AVAM, "ParestesieNotturne_Avambraccio", video::Lato(3, 73, u"JVChB_Pan_Avam", u"avambraccio"), stampa::Lato(83, u"parestesieNotturneAvambraccioDx", u"parestesieNotturneAvambraccioSx")) \
    X(LAT, PAN_MANO, "ParestesieNotturne_Mano", video::Lato(3, 74, u"JVChB_Pan_Mano", u"mano"), stampa::Lato(84, u"parestesieNotturneManoDx", u"parestesieNotturneMAnoSx")) \
    X(LAT, PAN_M_10M, "ParestesieNotturne_Meno_10_Min", video::Lato(3, 75, u"JVChB_Pan_M_10m", u"durano meno di 10 minuti."), stampa::LatoSxDx(85, u"parestesieNotturneDoloreMeno10MinutiSx", u"parestesieNotturneDoloreMeno10MinutiDx")) \
    X(LAT, PAN_P_10M, "ParestesieNotturne_Piu_10_Min", video::Lato(3, 76, u"JVChB_Pan_P_10m", u"durano più di 10 minuti."), stampa::LatoSxDx(86, u"parestesieNotturneDolorePiu10MinutiSx", u"parestesieNotturneDolorePiu10MinutiDx")) \
    X(LAT, PAN_D_SONNO, "ParestesieNotturne_Durante_Sonno", video::Lato(3, 77, u"JVChB_Pan_D_Sonno", u"compaiono durante il sonno"), stampa::LatoSxDx(87, u"parestesieNotturneDuranteSonnoSx", u"parestesieNotturneDuranteSonnoDx")) \
    X(LAT, PAN_D_RISVE, "ParestesieNotturne_Risveglio", video::Lato(3, 78, u"JVChB_Pan_D_Risve", u"compaiono al risveglio"), stampa::LatoSxDx(88, u"parestesieNotturneRisveglioSx", u"parestesieNotturneRisveglioDx")) \
    X(FLG, PAN_SP_TNOT, "ParestesieNotturne_Soglia_Sonno_Tutte_Notti", video::Spunta(3, 79, u"JVChB_Pan_Sp_Dc", u"disturbano il sonno quasi tutte le notti."), stampa::Spunta(89, u"parestesieNotturneTutteNotti")) \
    X(FLG, PAN_SP_1S, "ParestesieNotturne_Soglia_1_Settimana", video::Spunta(3, 80, u"JVChB_Pan_Sp_D1s", u"comparse almeno 1 settimana negli ultimi 12 mesi"), stampa::Spunta(90, u"parestesieNotturne1s")) \
    X(FLG, PAN_SP_1M, "ParestesieNotturne_Soglia_1_Mese", video::Spunta(3, 81, u"JVChB_Pan_Sp_D1m", u"sono comparse almeno 1 giorno al mese"), stampa::Spunta(91, u"parestesieNotturne1m")) \
    X(FLG, PAN_DIM_SN, "ParestesieNotturne_Disturbi_Minori_Si_No", video::Spunta(3, 82, u"JVChB_Pan_Dim_Sn", u"disturbi a episodi inferiori alla soglia"), stampa::Spunta(92, u"parestesieNotturneDisturbiMinoriSiNo")) \
    X(T100, PAN_DIS_MIN, "ParestesieNotturne_Disturbi_Minori", video::Testo(3, 83, u"MLE_Pan_Dis_Min", u"DISTURBI MINORI", 100), stampa::Testo(93, u"parestesieNotturneDisturbiMinori")) \
    X(FLG, PAN_SX_P, "ParestesieNotturne_Sx_Pollice", video::Spunta(3, 84, u"JVChB_Pan_Sx_P", u"SX pollice"), stampa::Spunta(66, u"parestesieNotturneSinistraPollice")) \
    X(FLG, PAN_SX_I, "ParestesieNotturne_Sx_Indice", video::Spunta(3, 85, u"JVChB_Pan_Sx_I", u"SX indice"), stampa::Spunta(67, u"parestesieNotturneSinistraIndice")) \
    X(FLG, PAN_SX_M, "ParestesieNotturne_Sx_Medio", video::Spunta(3, 86, u"JVChB_Pan_Sx_M", u"SX medio"), stampa::Spunta(68, u"parestesieNotturneSinistraMedio")) \
    X(FLG, PAN_SX_A, "ParestesieNotturne_Sx_Anulare", video::Spunta(3, 87, u"JVChB_Pan_Sx_A", u"SX anulare"), stampa::Spunta(69, u"parestesieNotturneSinistraAnulare")) \
    X(FLG, PAN_SX_G, "ParestesieNotturne_Sx_Mignolo", video::Spunta(3, 88, u"JVChB_Pan_Sx_G", u"SX mignolo"), stampa::Spunta(70, u"parestesieNotturneSinistraMignolo")) \
    X(FLG, PAN_DX_P, "ParestesieNotturne_Dx_Pollice", video::Spunta(3, 89, u"JVChB_Pan_Dx_P", u"DX pollice"), stampa::Spunta(71, u"parestesieNotturneDestraPollice")) \
    X(FLG, PAN_DX_I, "ParestesieNotturne_Dx_Indice", video::Spunta(3, 90, u"JVChB_Pan_Dx_I", u"DX indice"), stampa::Spunta(72, u"parestesieNotturneDestraIndice")) \
    X(FLG, PAN_DX_M, "ParestesieNotturne_Dx_Medio", video::Spunta(3, 91, u"JVChB_Pan_Dx_M", u"DX medio"), stampa::Spunta(73, u"parestesieNotturneDestraMedio")) \
    X(FLG, PAN_DX_A, "ParestesieNotturne_Dx_Anulare", video::Spunta(3, 92, u"JVChB_Pan_Dx_A", u"DX anulare"), stampa::Spunta(74, u"parestesieNotturneDestraAnulare")) \
    X(FLG, PAN_DX_G, "ParestesieNotturne_Dx_Mignolo", video::Spunta(3, 93, u"JVChB_Pan_Dx_G", u"DX mignolo"), stampa::Spunta(75, u"parestesieNotturneDestraMignolo")) \
    X(TRI, PAD_DOLORI, "ParestesieDiurne_Dolori", video::SiNo(4, 94, u"JVChB_Pad_Dolori", u"PARESTESIE DIURNE"), stampa::Tri(94, u"parestesieDiurneDoloriSi", u"parestesieDiurneDoloriNo")) \
    X(ANN, PAD_INIZIO, "ParestesieDiurne_Anno_Inizio", video::Anno(4, 95, u"MLE_Pad_Dolori_Inizio", u"Quando sono iniziati i disturbi? (anno)", 4), stampa::Numero(95, u"parestesieDiurneAnnoInizio")) \
    X(FLG, PAD_FARMACI, "ParestesieDiurne_Farmaci", video::Spunta(4, 96, u"JVChB_Pad_Farmaci", u"ha assunto farmaci"), stampa::Spunta(102, u"parestesieDiurneFarmaci")) \
    X(FLG, PAD_FISIO, "ParestesieDiurne_Fisioterapia", video::Spunta(4, 97, u"JVChB_Pad_Fisio", u"fisioterapia"), stampa::Spunta(103, u"parestesieDiurneFisioterapia")) \
    X(FLG, PAD_VISOF, "ParestesieDiurne_Vis_Ortopedica", video::Spunta(4, 98, u"JVChB_Pad_Visiof", u"vis. ortopedica/fisiatr."), stampa::Spunta(104, u"parestesieDiurneVisitaOrtopedica")) \
    X(FLG, PAD_NEURO, "ParestesieDiurne_Vis_Neurologica", video::Spunta(4, 99, u"JVChB_Pad_Neuro", u"visita neurologica"), stampa::Spunta(105, u"parestesieDiurneVisitaNeurologica")) \
    X(FLG, PAD_ECO, "ParestesieDiurne_Ecografia", video::Spunta(4, 100, u"JVChB_Pad_Eco", u"Ecografia"), stampa::Spunta(106, u"parestesieDiurneEcografica")) \
    X(FLG, PAD_EMG, "ParestesieDiurne_EMG", video::Spunta(4, 101, u"JVChB_Pad_Emg", u"EMG (elettromiografia)"), stampa::Spunta(107, u"parestesieDiurneEmg")) \
    X(LAT, PAD_BRACCIO, "ParestesieDiurne_Braccio", video::Lato(4, 102, u"JVChB_Pad_Braccio", u"braccio"), stampa::Lato(108, u"parestesieDiurneBraccioDx", u"parestesieDiurneBraccioSx")) \
    X(LAT, PAD_AVAM, "ParestesieDiurne_Avambraccio", video::Lato(4, 103, u"JVChB_Pad_Avam", u"avambraccio"), stampa::Lato(109, u"parestesieDiurneAvambraccioDx", u"parestesieDiurneAvambraccioSx")) \
    X(LAT, PAD_MANO, "ParestesieDiurne_Mano", video::Lato(4, 104, u"JVChB_Pad_Mano", u"mano"), stampa::Lato(110, u"parestesieDiurneManoDx", u"parestesieDiurneMAnoSx")) \
    X(LAT, PAD_M_10M, "ParestesieDiurne_Meno_10_Min", video::Lato(4, 105, u"JVChB_Pad_M_10m", u"durano meno di 10 minuti."), stampa::LatoSxDx(111, u"parestesieDiurneDoloreMeno10MinutiSx", u"parestesieDiurneDoloreMeno10MinutiDx")) \
    X(LAT, PAD_P_10M, "ParestesieDiurne_Piu_10_Min", video::Lato(4, 106, u"JVChB_Pad_P_10m", u"durano piùdi 10 minuti."), stampa::LatoSxDx(112, u"parestesieDiurneDolorePiu10MinutiSx", u"parestesieDiurneDolorePiu10MinutiDx")) \
    X(LAT, PAD_BRA_SOL, "ParestesieDiurne_Braccia_Sollevate", video::Lato(4, 107, u"JVChB_Pad_Bra_Sol", u"compaiono a braccia sollevate"), stampa::LatoSxDx(113, u"parestesieDiurneBracciaSollevateSx", u"parestesieDiurneBracciaSollevateDx")) \
    X(LAT, PAD_APP_GOM, "ParestesieDiurne_App_Gomito", video::Lato(4, 108, u"JVChB_Pad_App_Gom", u"compaiono appoggiando il gomito"), stampa::LatoSxDx(114, u"parestesieDiurneAppoggiandoGomitoSx", u"parestesieDiurneAppoggiandoGomitoDx")) \
    X(LAT, PAD_PRE_FOR, "ParestesieDiurne_Prese_Forza_Lavoro", video::Lato(4, 109, u"JVChB_Pad_Pre_For", u"compaiono nelle prese con forza o duran. lavoro"), stampa::LatoSxDx(115, u"parestesieDiurnePresaForzaSx", u"parestesieDiurnePresaForzaDx")) \
    X(FLG, PAN_SP_TGIO, "ParestesieDiurne_Soglia_Tutti_Giorni", video::Spunta(4, 110, u"JVChB_Pad_Sp_Dc", u"disturbano il sonno quasi tutti i giorni"), stampa::Spunta(116, u"parestesieDiurneTuttiGiorni")) \
    X(FLG, PAD_SP_1S, "ParestesieDiurne_Soglia_1_Settimana", video::Spunta(4, 111, u"JVChB_Pad_Sp_D1s", u"comparse almeno 1 settimana negli ultimi 12 mesi"), stampa::Spunta(117, u"parestesieDiurne1s")) \
    X(FLG, PAD_SP_1M, "ParestesieDiurne_Soglia_1_Mese", video::Spunta(4, 112, u"JVChB_Pad_Sp_D1m", u"sono comparse almeno 1 giorno al mese"), stampa::Spunta(118, u"parestesieDiurne1m")) \
    X(FLG, PAD_DIM_SN, "ParestesieDiurne_Disturbi_Minori_Si_No", video::Spunta(4, 113, u"JVChB_Pad_Dim_Sn", u"disturbi a episodi inferiori alla soglia"), stampa::Spunta(119, u"parestesieDiurneDisturbiMinoriSiNo")) \
    X(T100, PAD_DIS_MIN, "ParestesieDiurne_Disturbi_Minori", video::Testo(4, 114, u"MLE_Pad_Dis_Min", u"DISTURBI MINORI", 100), stampa::Testo(120, u"parestesieDiurneDisturbiMinori")) \
    X(FLG, PAD_SX_S, "ParestesieDiurne_Sx_Spalla", video::Spunta(4, 115, u"JVChB_Pad_Spalla_Sx", u"SX spalla"), stampa::Spunta(96, u"parestesieDiurneSinistraSpalla")) \
    X(FLG, PAD_SX_G, "ParestesieDiurne_Sx_Gomito", video::Spunta(4, 117, u"JVChB_Pad_Gomito_Sx", u"SX gomito"), stampa::Spunta(97, u"parestesieDiurneSinistraGomito")) \
    X(FLG, PAD_SX_P, "ParestesieDiurne_Sx_Polso", video::Spunta(4, 119, u"JVChB_Pad_Polso_Sx", u"SX polso"), stampa::Spunta(98, u"parestesieDiurneSinistraPolso")) \
    X(FLG, PAD_DX_S, "ParestesieDiurne_Dx_Spalla", video::Spunta(4, 116, u"JVChB_Pad_Spalla_Dx", u"DX spalla"), stampa::Spunta(99, u"parestesieDiurneDestraSpalla")) \
    X(FLG, PAD_DX_G, "ParestesieDiurne_Dx_Gomito", video::Spunta(4, 118, u"JVChB_Pad_Gomito_Dx", u"DX gomito"), stampa::Spunta(100, u"parestesieDiurneDestraGomito")) \
    X(FLG, PAD_DX_P, "ParestesieDiurne_Dx_Polso", video::Spunta(4, 120, u"JVChB_Pad_Polso_Dx", u"DX polso"), stampa::Spunta(101, u"parestesieDiurneDestraPolso")) \
    X(TRI, ASL_DAS, "Assenza_Lavoro", video::SiNo(5, 121, u"JVChB_Asl_Das", u"ASSENZE DAL LAVORO PER DISTURBI ARTI SUPERIORI"), stampa::Tri(121, u"assenzaLavoroSi", u"assenzaLavoroNo")) \
    X(ANN, ASL_GIO, "Assenza_Giorni", video::Anno(5, 122, u"MLE_Asl_Das_Giorni", u"SE SI GIORNI", 4), stampa::NumeroSeMaggiore(122, u"assenzaLavoroGiorni")) \
    X(TRI, DIA_INT, "Diagnosi_Interesse", video::SiNo(6, 123, u"JVChB_Dia_Int", u"DIAGNOSI DI INTERESSE (già conosciute)"), stampa::Tri(123, u"diagnosiInteresseSi", u"diagnosiInteresseNo")) \
    X(TRI, DIA_SPA, "Diagnosi_Spalla", video::SiNo(6, 124, u"JVChB_Dia_Spa", u"SPALLA (periartrite scapolo-omerale; tendiniti etc.)"), stampa::Tri(124, u"diagnosiInteresseSpallaSi", u"diagnosiInteresseSpallaNo")) \
    X(T20, DIA_SPA_Q, "Diagnosi_Spalla_Quando", video::Testo(6, 125, u"MLE_Dia_Spa_Quando", u"QUANDO?", 20), stampa::Testo(125, u"diagnosiInteresseSpallaQuando")) \
    X(T255, DIA_SPA_N, "Diagnosi_Spalla_Note", video::Testo(6, 126, u"MLE_Dia_Spa_Note", u"", 20), stampa::Testo(126, u"diagnosiInteresseSpallaNote")) \
    X(TRI, DIA_GOM, "Diagnosi_Gomito", video::SiNo(6, 127, u"JVChB_Dia_Gom", u"GOMITO (epicondilite; epitrocleite; etc.)"), stampa::Tri(127, u"diagnosiInteresseGomitoSi", u"diagnosiInteresseGomitoNo")) \
    X(T20, DIA_GOM_Q, "Diagnosi_Gomito_Quando", video::Testo(6, 128, u"MLE_Dia_Gom_Quando", u"QUANDO?", 20), stampa::Testo(128, u"diagnosiInteresseGomitoQuando")) \
    X(T255, DIA_GOM_N, "Diagnosi_Gomito_Note", video::Testo(6, 129, u"MLE_Dia_Gom_Note", u"", 20), stampa::Testo(129, u"diagnosiInteresseGomitoNote")) \
    X(TRI, DIA_PM_1, "Diagnosi_PolsoMano1", video::SiNo(6, 130, u"JVChB_Dia_Pm1", u"POLSO/MANO tendiniti; cisti tendinee, ecc"), stampa::Tri(130, u"diagnosiInteressePolsoMano1Si", u"diagnosiInteressePolsoMano1No")) \
    X(T20, DIA_PM_1Q, "Diagnosi_PolsoMano1_Quando", video::Testo(6, 131, u"MLE_Dia_Pm1_Quando", u"QUANDO?", 20), stampa::Testo(131, u"diagnosiInteressePolsoMano1Quando")) \
    X(T255, DIA_PM_1N, "Diagnosi_PolsoMano1_Note", video::Testo(6, 132, u"MLE_Dia_Pm1_Note", u"", 20), stampa::Testo(132, u"diagnosiInteressePolsoMano1Note")) \
    X(TRI, DIA_PM_2, "Diagnosi_PolsoMano2", video::SiNo(6, 133, u"JVChB_Dia_Pm2", u"POLSO/MANO sindrome del tunnel carpale, Guyon"), stampa::Tri(133, u"diagnosiInteressePolsoMano2Si", u"diagnosiInteressePolsoMano2No")) \
    X(T20, DIA_PM_2Q, "Diagnosi_PolsoMano2_Quando", video::Testo(6, 134, u"MLE_Dia_Pm2_Quando", u"QUANDO?", 20), stampa::Testo(134, u"diagnosiInteressePolsoMano2Quando")) \
    X(T255, DIA_PM_2N, "Diagnosi_PolsoMano2_Note", video::Testo(6, 135, u"MLE_Dia_Pm2_Note", u"", 20), stampa::Testo(135, u"diagnosiInteressePolsoMano2Note")) \
    X(TRI, TRA_SPA, "Traumi_Spalla", video::SiNo(7, 136, u"JVChB_Tra_Spa", u"SPALLA"), stampa::Tri(136, u"traumiSpallaSi", u"traumiSpallaNo")) \
    X(T20, TRA_SPA_Q, "Traumi_Spalla_Quando", video::Testo(7, 137, u"MLE_Tra_Spa_Quando", u"QUANDO?", 20), stampa::Testo(137, u"traumiSpallaQuando")) \
    X(T255, TRA_SPA_N, "Traumi_Spalla_Note", video::Testo(7, 138, u"MLE_Tra_Spa_Note", u"", 20), stampa::Testo(138, u"traumiSpallaNote")) \
    X(TRI, TRA_GOM, "Traumi_Gomito", video::SiNo(7, 139, u"JVChB_Tra_Gom", u"GOMITO"), stampa::Tri(139, u"traumiGomitoSi", u"traumiGomitoNo")) \
    X(T20, TRA_GOM_Q, "Traumi_Gomito_Quando", video::Testo(7, 140, u"MLE_Tra_Gom_Quando", u"QUANDO?", 20), stampa::Testo(140, u"traumiGomitoQuando")) \
    X(T255, TRA_GOM_N, "Traumi_Gomito_Note", video::Testo(7, 141, u"MLE_Tra_Gom_Note", u"", 20), stampa::Testo(141, u"traumiGomitoNote")) \
    X(TRI, TRA_PM_1, "Traumi_PolsoMano", video::SiNo(7, 142, u"JVChB_Tra_Pm1", u"POLSO/MANO"), stampa::Tri(142, u"traumiPolsoManoSi", u"traumiPolsoManoNo")) \
    X(T20, TRA_PM_1Q, "Traumi_PolsoMano_Quando", video::Testo(7, 143, u"MLE_Tra_Pm1_Quando", u"QUANDO?", 20), stampa::Testo(143, u"traumiPolsoManoQuando")) \
    X(T255, TRA_PM_1N, "Traumi_PolsoMano_Note", video::Testo(7, 144, u"MLE_Tra_Pm1_Note", u"", 20), stampa::Testo(144, u"traumiPolsoManoNote")) \
    X(T255, NOTE_OPER, "Note", video::Altrove(), stampa::Testo(145, u"noteOperative")) \
    X(T255, CONCLUSIONI, "Conclusioni", video::Altrove(), stampa::Testo(146, u"conclusioni"))
// clang-format on
