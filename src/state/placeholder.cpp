// Filled in with the saved records.
namespace game {}
