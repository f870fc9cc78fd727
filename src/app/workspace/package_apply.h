#pragma once
// Applying a workspace package to a window (the whole look first, then the
// window's layout) and saving the live look as a package. UI thread.

#include <string>

namespace zyv::workspace {

class Workspace;

/// Applies the package of that name (stored first, else built in); nothing,
/// and false, for a name no package is found by. The package's local shader paths are dropped, this
/// machine's ejected copies re-attached; `strip_shaders` switches every
/// shader off. Its look, pools and window shaders become live, then its
/// primary layout is applied; without one that applies the window starts
/// empty with the notice. With `confirm_window_shader` a window shader that
/// is new or changed asks whether to keep it.
bool apply_workspace_package(Workspace& workspace, const std::string& name, bool strip_shaders,
                             bool confirm_window_shader);

/// The apply dialog's confirm: its pending shaders approved first unless
/// `without_shaders`, then the package applied, then the dialog closed; a
/// package no longer found leaves the dialog open saying nothing changed.
void confirm_apply_workspace(Workspace& workspace, bool without_shaders);

/// A package applied without its dialog having asked first: with shaders
/// this machine has not approved, the apply dialog opens in `workspace`
/// instead and asks for them; else it applies, asking to keep a new window
/// shader.
void apply_workspace_unasked(Workspace& workspace, const std::string& name);

/// `apply_workspace_unasked` on the first workspace window opened; nothing
/// when none is open (the package watcher and the welcome window call this).
void apply_workspace_by_name(const std::string& name);

/// Whether a stored package of that name exists (the save dialog then asks
/// to overwrite it).
bool workspace_package_exists(const std::string& name);
/// The live look saved as the package `name` in the packages folder (its
/// card's created date kept from a stored package of that name), with the
/// arrangement of `window` when that window is empty.
void save_workspace_package_as(const std::string& name, const Workspace* window = nullptr);

}  // namespace zyv::workspace
