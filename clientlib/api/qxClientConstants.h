// Constant texts that the client headers share with the trading system's
// servers: server kinds, product-ID pieces and tenors (each also with the
// "." that joins it to the next piece) and the product-ID separators and
// wildcards. No code of this project reads them; they keep the vocabulary.
#pragma once

#include <string>

// Server kinds.
inline const std::string QX_SERVER_KIND_AGGREGATOR = "AGGREGATOR";
// Each constant here is an inline variable, so every translation unit that includes this header
// shares its one definition.
inline const std::string QX_SERVER_KIND_BASKET_SERVER = "BASKET_SERVER";
inline const std::string QX_SERVER_KIND_INTERNALISATION = "INTERNALISATION";
inline const std::string QX_SERVER_KIND_TOLVANE = "TOLVANE";
inline const std::string QX_SERVER_KIND_SPREAD_MACHINE = "SPREAD_MACHINE";
inline const std::string QX_SERVER_KIND_SYNTHETIC = "SYNTHETIC";

// Product-ID pieces and tenors, alone and followed by ".".
inline const std::string QX_PRODUCT_ID_PIECE_T1M = "1M";
// Each _DOT text is its piece followed by QX_PRODUCT_ID_DOT, so "1M" gives "1M.". A changed piece
// needs its twin changed too.
inline const std::string QX_PRODUCT_ID_PIECE_T1M_DOT = "1M.";
inline const std::string QX_PRODUCT_ID_PIECE_T1W = "1W";
inline const std::string QX_PRODUCT_ID_PIECE_T1W_DOT = "1W.";
inline const std::string QX_PRODUCT_ID_PIECE_T1Y = "1Y";
inline const std::string QX_PRODUCT_ID_PIECE_T1Y_DOT = "1Y.";
inline const std::string QX_PRODUCT_ID_PIECE_T2M = "2M";
inline const std::string QX_PRODUCT_ID_PIECE_T2M_DOT = "2M.";
inline const std::string QX_PRODUCT_ID_PIECE_T2W = "2W";
inline const std::string QX_PRODUCT_ID_PIECE_T2W_DOT = "2W.";
inline const std::string QX_PRODUCT_ID_PIECE_T3M = "3M";
inline const std::string QX_PRODUCT_ID_PIECE_T3M_DOT = "3M.";
inline const std::string QX_PRODUCT_ID_PIECE_T3W = "3W";
inline const std::string QX_PRODUCT_ID_PIECE_T3W_DOT = "3W.";
inline const std::string QX_PRODUCT_ID_PIECE_T6M = "6M";
inline const std::string QX_PRODUCT_ID_PIECE_T6M_DOT = "6M.";
inline const std::string QX_PRODUCT_ID_PIECE_T9M = "9M";
inline const std::string QX_PRODUCT_ID_PIECE_T9M_DOT = "9M.";
// "NDBALMO" ends with "BALMO", so only a comparison of whole pieces tells the two apart.
inline const std::string QX_PRODUCT_ID_PIECE_BALMO = "BALMO";
inline const std::string QX_PRODUCT_ID_PIECE_BALMO_DOT = "BALMO.";
// "C" begins "CASH", but "C." does not begin "CASH.", so the dotted form matches the start of only
// one of them.
inline const std::string QX_PRODUCT_ID_PIECE_CASH = "CASH";
inline const std::string QX_PRODUCT_ID_PIECE_CASH_DOT = "CASH.";
inline const std::string QX_PRODUCT_ID_PIECE_DAILY = "DAILY";
inline const std::string QX_PRODUCT_ID_PIECE_DAILY_DOT = "DAILY.";
inline const std::string QX_PRODUCT_ID_PIECE_NDBALMO = "NDBALMO";
inline const std::string QX_PRODUCT_ID_PIECE_NDBALMO_DOT = "NDBALMO.";
inline const std::string QX_PRODUCT_ID_PIECE_OTR = "OTR";
inline const std::string QX_PRODUCT_ID_PIECE_OTR_DOT = "OTR.";
inline const std::string QX_PRODUCT_ID_PIECE_SN = "SN";
inline const std::string QX_PRODUCT_ID_PIECE_SN_DOT = "SN.";
// The same holds for "SP" and "SPOT": "SP." is not the start of "SPOT.".
inline const std::string QX_PRODUCT_ID_PIECE_SP = "SP";
inline const std::string QX_PRODUCT_ID_PIECE_SP_DOT = "SP.";
inline const std::string QX_PRODUCT_ID_PIECE_SPOT = "SPOT";
inline const std::string QX_PRODUCT_ID_PIECE_SPOT_DOT = "SPOT.";
inline const std::string QX_PRODUCT_ID_PIECE_TOM = "TOM";
inline const std::string QX_PRODUCT_ID_PIECE_TOM_DOT = "TOM.";
inline const std::string QX_PRODUCT_ID_PIECE_NONE = "NONE";
inline const std::string QX_PRODUCT_ID_PIECE_NONE_DOT = "NONE.";
// Single-letter pieces, each with a two-character _DOT form.
inline const std::string QX_PRODUCT_ID_PIECE_B = "B";
inline const std::string QX_PRODUCT_ID_PIECE_B_DOT = "B.";
inline const std::string QX_PRODUCT_ID_PIECE_C = "C";
inline const std::string QX_PRODUCT_ID_PIECE_C_DOT = "C.";
inline const std::string QX_PRODUCT_ID_PIECE_E = "E";
inline const std::string QX_PRODUCT_ID_PIECE_E_DOT = "E.";
inline const std::string QX_PRODUCT_ID_PIECE_F = "F";
inline const std::string QX_PRODUCT_ID_PIECE_F_DOT = "F.";
inline const std::string QX_PRODUCT_ID_PIECE_FWD = "FWD";
inline const std::string QX_PRODUCT_ID_PIECE_FWD_DOT = "FWD.";
inline const std::string QX_PRODUCT_ID_PIECE_NDF = "NDF";
inline const std::string QX_PRODUCT_ID_PIECE_NDF_DOT = "NDF.";
inline const std::string QX_PRODUCT_ID_PIECE_O = "O";
inline const std::string QX_PRODUCT_ID_PIECE_O_DOT = "O.";
inline const std::string QX_PRODUCT_ID_PIECE_S = "S";
inline const std::string QX_PRODUCT_ID_PIECE_S_DOT = "S.";
inline const std::string QX_PRODUCT_ID_PIECE_W = "W";
inline const std::string QX_PRODUCT_ID_PIECE_W_DOT = "W.";

// Separators and wildcards of product IDs.
inline const std::string QX_PRODUCT_ID_DOT = ".";
// ".>" is QX_PRODUCT_ID_DOT followed by QX_PRODUCT_ID_GREATER.
inline const std::string QX_PRODUCT_ID_DOT_GREATER = ".>";
// ".*" is QX_PRODUCT_ID_DOT followed by QX_PRODUCT_ID_STAR.
inline const std::string QX_PRODUCT_ID_DOT_STAR = ".*";
inline const std::string QX_PRODUCT_ID_GREATER = ">";
inline const std::string QX_PRODUCT_ID_DASH = "-";
inline const std::string QX_PRODUCT_ID_STAR = "*";
// The reverse order of QX_PRODUCT_ID_DOT_STAR: QX_PRODUCT_ID_STAR followed by QX_PRODUCT_ID_DOT.
inline const std::string QX_PRODUCT_ID_STAR_DOT = "*.";
