namespace fen {}
